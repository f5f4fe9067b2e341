#pragma once
// A one-shot zone: when the flying pip comes in, the launch timeline plays with a camera shake, an
// avalanche of rubble comes down, the pip is pulled to a target point once it has been hit, and when
// the timeline ends the pip gets its control back and a colour zone of the scene is switched on.
// ResetTrigger re-arms it (the tutorial's start, and every restart of the run): it puts the rubble
// back and cancels every step still to come, so nothing of the last launch acts on the new run.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Collider2D;
class ParticleSystem;
class ShakeModule;
class TimelinePlayer;

class RocketLaunchTrigger : public SceneComponent {
public:
    static void Describe(Type<RocketLaunchTrigger>& type);

    void ResetTrigger();
    void StartRubbleAvalanche();
    /// The rubble stops where it lies, the shake ends and the pip is pulled to the target.
    void DisableFallingObjects();
    /// The end of the launch: the pip free again, the colour zone on, the particles stopped.
    void DisablePS();

    std::vector<Ref<ParticleSystem>> ps;  // every particle system below, gathered at creation
    bool _isLaunched = false;
    Ref<TimelinePlayer> director;
    Ref<SceneObject> _PlayerTarget;
    Ref<SceneObject> _Eddy;  // the tutorial's robot; not used
    /// The rubble: an object whose falling-objects component takes EnableColliders, ActivateObjects
    /// and ResetObjects.
    Ref<SceneObject> _FallingObjects;
    Ref<ShakeModule> shakeModule;
    float TimeBeforeObjectsFallDisable = 15.5f;  // seconds from the avalanche to the freeze
    /// The colour zone shown once the launch is over; hidden at creation.
    Ref<SceneObject> ObjectToEnable;

    static constexpr float kPullTime = 3;  // seconds to the target after a hit
    static constexpr float kLatePullTime = 0.1f;

private:
    void OnCreate() override;
    void OnDisabled() override;
    void OnOverlapBegin(Collider2D& other) override;
    ResumableRoutine WaitForHit();
    ResumableRoutine CallAfter(float seconds, void (RocketLaunchTrigger::*step)());
    RoutineHandle _waitForHit;
};
