#pragma once
// The pipe a pip is launched from into a level, and into which it can fly back to leave it. The hub
// has one more, always armed, through which the pip leaves for the level map.
//
//  - Launch: the pip is held inside, the door swings open, the pip is shot out, control is handed
//    over and the run goes into flight; then the tunnel is armed as the level's exit.
//  - Exit: a pip that sits landed inside the armed tunnel for `timeBeforeSuckedIn` is drawn in, the
//    door closes, and the tunnel raises onEnterTunnel or, with nothing wired to it, opens the map.
//  - Hint: a pulsing circle and a bobbing arrow show the way back once the quest is done.
// Landings in the first 10 s of game time after the tunnel's first start state are refused: the
// light circle blinks in the refusal colour instead.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"

class AudioSource;
class Collider2D;
class SpriteMask;
class SpriteRenderer;

class Level_Tunnel : public SceneComponent {
public:
    static void Describe(Type<Level_Tunnel>& type);

    /// Closed and unarmed (the hub tunnel: armed), the light circle out, every routine stopped.
    void SetStartState();
    /// Starts the launch sequence; one already running goes on beside it. `quick` makes each step
    /// a tenth as long.
    void StartRoutine(bool quick);
    void LaunchPlayer();
    /// Armed as the exit: both colliders on.
    void SetActive();
    /// Cancels a landing in progress.
    void ResetTunnel();
    void ShowUIHint(bool isShowing);
    void CreateAudioSource();
    void CalculateDirection() {}
    Vec3 targetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(Vec3 p) { m_TargetPosition = p; }

    SceneEvent onEnterTunnel;
    float timeBeforeSuckedIn = 5;  // seconds a landed pip must stay inside
    Ref<SceneObject> pipStartPoint;
    float _timer = 0;            // seconds the landed pip has stayed
    Ref<SceneObject> doorHinge;  // turned about z
    Ref<SceneObject> doorButton;
    // When empty, the first trigger and the first solid collider on the tunnel's object.
    Ref<Collider2D> triggerCollider;  // the landing zone inside the pipe
    Ref<Collider2D> objectCollider;   // the pipe's solid body
    bool activated = false;
    bool characterInPipe = true;
    bool playerInTrigger = false;
    bool isActive = true;  // false: the tunnel ignores the pip altogether
    Ref<SpriteMask> mask;  // shows the light circle's fill; made on the circle when missing
    /// Element 0 is the light circle; the others are hidden at every start state.
    std::vector<Ref<SpriteRenderer>> counterDownImages;
    Ref<SpriteRenderer> HintCircle, HintArrow;
    bool _ShowingUIHint = false;
    /// Set once the level is done; from then on the hint shows whenever something leaves the zone.
    bool _PlayerIsDone = false;
    float launchForce = 175;  // impulse per unit of launchDirection
    Vec2 launchDirection{0};
    Vec3 m_TargetPosition{0, 0, 2};  // world point the launch aims at
    double _TimeFromStart = 0;       // game time of the first start state; kept across restarts
    bool _ImmediateLanding = false;  // a landing was refused
    bool _setStartState = false;
    bool mainMenuTunnel = false;
    RoutineHandle leaveTimer;
    Ref<AudioSource> audioSource;
    bool _didAudioSetup = false;

    static constexpr float kRefusalWindow = 10;  // seconds of game time

private:
    void OnCreate() override;
    void OnStart() override;
    // Checked in every physics step the pip is inside, the first one included.
    void OnOverlapBegin(Collider2D& other) override { OnOverlapStay(other); }
    void OnOverlapStay(Collider2D& other) override;
    void OnOverlapEnd(Collider2D& other) override;
    ResumableRoutine StartSequence(bool quick);
    ResumableRoutine LeaveTimer();
    ResumableRoutine LeaveRoutine();
    SpriteRenderer* Circle() const;
    void SetCutoff(float cutoff);

    std::vector<RoutineHandle> _sequences;
    RoutineHandle _leaving;
};
