#pragma once
// Shows off a rig in an endless loop, for showcases and shop windows: carrying, sitting, flying, a
// turn to the left and back; 5 s a round.
#include <string>

#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class RigAnimation;

class RigDemoController : public SceneComponent {
public:
    static void Describe(Type<RigDemoController>& type);

    ResumableRoutine DoDemoRoutine();
    /// Does nothing; kept for scene bindings.
    void SetAnimation() {}

    std::string sitAnimationName = "land";
    std::string flyAnimationName = "fly";
    std::string flyCarryAnimationName = "holdItem";
    std::string idleAnimationName = "wait";  // not played by the loop
    Ref<RigAnimation> rigAnimation;
    int rounds = 0;  // rounds begun, for the driver

private:
    void OnStart() override;
    void Play(const std::string& clip);
    RoutineHandle _demo;
};
