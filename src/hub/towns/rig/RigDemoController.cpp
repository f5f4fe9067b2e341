/*
 * Loops a routine from OnStart on, which plays clips through Play and turns the rig between timed
 * waits. The rig is fetched anew after each wait, so without one the loop keeps counting rounds
 * and shows nothing.
 */
#include "hub/towns/rig/RigDemoController.h"

#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

void RigDemoController::Describe(Type<RigDemoController>& type) {
    type.FIELD(sitAnimationName)
        .FIELD(flyAnimationName)
        .FIELD(flyCarryAnimationName)
        .FIELD(idleAnimationName);
    type.FIELD(rigAnimation).FIELD(rounds).ACTION(SetAnimation);
}

void RigDemoController::OnStart() {
    if (!rigAnimation) rigAnimation = GetComponent<RigAnimation>();
    Restart(_demo, DoDemoRoutine());
}

void RigDemoController::Play(const std::string& clip) {
    if (RigAnimation* rig = rigAnimation.Get()) rig->Play(0, clip, true);
}

ResumableRoutine RigDemoController::DoDemoRoutine() {
    for (;;) {
        ++rounds;
        Play(flyCarryAnimationName);
        co_await Seconds(1.5f);
        Play(sitAnimationName);
        co_await Seconds(1.5f);
        Play(flyAnimationName);
        co_await Seconds(1);
        // The turn only mirrors the figure; the fly clip started above runs on through both flips.
        if (RigAnimation* rig = rigAnimation.Get()) rig->Rig().SetFlipX(true);
        co_await Seconds(0.5f);
        if (RigAnimation* rig = rigAnimation.Get()) rig->Rig().SetFlipX(false);
        co_await Seconds(0.5f);
    }
}
