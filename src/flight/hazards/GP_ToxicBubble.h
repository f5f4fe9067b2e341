#pragma once
// A floating toxic bubble. Its cycle: Enable (regrows over ReactivationTime) -> Waiting (lethal core,
// breathing, maybe drifting) -> the pip touches its outer trigger -> Triggered (swells and flashes for
// TimeToBloat while its particles speed up) -> Exploded (bursts; the core stays lethal for a quarter of
// the burst) -> after the burst plus TimeToReactivate, Enable again. A bump on its own collider, or on
// its CollisionTrigger child, skips the swell and bursts it at once.
//
// Its state survives run restarts; only scene events (or its environment manager) switch it. A bubble
// outside any manager stays Exploded and inert until a scene event switches it.
#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/animation/tween/Easing.h"

class ParticleSystem;
class SpriteRenderer;

class GP_ToxicBubble : public SceneComponent {
public:
    MEMBER_ENUM(States, Enable, Waiting, Triggered, Exploded, Disable)

    static void Describe(Type<GP_ToxicBubble>& type);

    /// Enable is always re-entered; any other state equal to the current one does nothing.
    void SwitchState(States _newState);
    /// Back to the start pose at once: routine and tweens stopped, sprite at its start scale and white.
    void ResetBubbles();
    void DisableDanger();
    void DisableObject();
    void ReactiveBubble();

    bool MoveAround = false;
    bool MoveAroundX = true;
    bool MoveAroundY = false;
    Ref<SceneObject> DeathCenter;
    float TimeToReactivate = 10;  // seconds from the end of a burst to the regrowth; 0 never regrows
    float ReactivationTime = 2;   // seconds of regrowth
    float MoveXAmount = 1, MoveYAmount = 1;  // world units of drift
    float MoveDuration = 3;                  // seconds of one leg of the drift
    float BloatScale = 1.5f;
    float TimeToBloat = 1;  // seconds
    Ease BloatEasing = Ease::InOutBack;
    int BloatFlashTimes = 15;  // fade half-cycles during the swell
    Ref<SceneObject> ObjectToEnableOnTrigger;
    Ref<ParticleSystem> ParticlesToTrigger;
    Ref<ParticleSystem> ParticlesToExplode;
    Ref<SpriteRenderer> sp;

    States _currentState = States::Exploded;
    Vec3 startScale{1};
    Vec3 startPosition{0};
    RoutineHandle _keepactive;

    States currentState() const { return _currentState; }

private:
    void OnCreate() override;
    void OnOverlapBegin(Collider2D& other) override;
    void OnContactBegin(const Contact2D& contact) override;
    ResumableRoutine KeepActive();
    float BurstDuration() const;
};
