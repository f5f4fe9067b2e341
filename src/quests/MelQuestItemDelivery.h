#pragma once
// Mel, a robot whose quest items are its own missing parts. Each part item's collect action calls one
// of the deliver operations, which shows that part on Mel's body; eyes and ears fill the left socket
// first, then the right. Mel's ending (bound to a scene event of the level, such as its last line)
// bursts into smoke, drops every part again, slumps, and then opens the level's end countdown.
#include <string>

#include "platform/ParticleSystem.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class AnimationHandler;

class MelQuestItemDelivery : public SceneComponent {
public:
    static void Describe(Type<MelQuestItemDelivery>& type);

    void DeliverEye();
    void DeliverEar();
    /// Both arm pieces at once.
    void DeliverArm();
    void DeliverAntanna();
    /// Starts the ending unless it is running.
    void MelEnding();

    Ref<SceneObject> eyeLeft, eyeRight;
    Ref<SceneObject> headAntanna;
    Ref<SceneObject> upperArm, lowerArm;
    Ref<SceneObject> earLeft, earRight;
    Ref<ParticleSystem> smoke;           // lasting smoke of the ending
    Ref<ParticleSystem> smokeExplosion;  // its first burst
    Ref<AnimationHandler> _Ani;          // Mel's animation player; found on Mel when not set
    bool _hasStarted = false;            // the ending is running
    float disableDelay = 1;              // seconds from the burst to the slump
    float countdownDelay = 3;            // seconds from the slump to the end countdown
    std::string idleAnimation = "idle";  // what Mel plays again when a run restarts

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// A new run: Mel stands without its parts again, the items being back in the level.
    void Restarted();
    void HideParts();
    /// The left part first; once it shows, the right one.
    static void FillPair(const Ref<SceneObject>& left, const Ref<SceneObject>& right);
    static void Show(const Ref<SceneObject>& part, bool on);
    ResumableRoutine Ending();
    RoutineHandle _ending;
};
