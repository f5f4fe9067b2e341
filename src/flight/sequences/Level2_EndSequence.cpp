/*
 * Grows the mushrooms in a timed routine and then opens the end countdown. Init brings back the
 * hidden state and, through a delayed SubscribeToReset, ties itself to the run reset, so each
 * reset runs it again. The flag _hasStarted turns away a second start while the routine runs.
 */
#include "flight/sequences/Level2_EndSequence.h"

#include "core/game/Globals.h"
#include "flight/run/RunUi.h"
#include "flight/run/Timetable.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UI_Manager.h"
#include "ui/end/UI_EndgameCancelation.h"

namespace {
constexpr float kBigGrowth = 2;    // seconds
constexpr float kSmallGrowth = 1;  // seconds
constexpr float kNextMushroom = 0.5f;
constexpr float kBeforeCountdown = 1;

void Hide(SceneObject& mushroom) {
    // Killed first, or a growth still running would overwrite the zero scale.
    Tweens::Kill(mushroom);
    mushroom.SetLocalScale(Vec3(0));
    mushroom.SetActive(false);
}

void Grow(SceneObject& mushroom, float seconds) {
    mushroom.SetActive(true);
    Tween(mushroom).Scale(1.0f, seconds).Ease(Ease::OutBounce);
}
}  // namespace

void Level2_EndSequence::Describe(Type<Level2_EndSequence>& type) {
    type.FIELD(mushrooms).FIELD(bigMushroom).FIELD(_hasStarted);
    type.ACTION(StartMushroomEnding).ACTION(Init).ACTION(SubscribeToReset);
}

void Level2_EndSequence::Init() {
    // A growth of the last run stops here, before it can open a countdown in the new one.
    StopRoutine(_growth);
    if (bigMushroom) Hide(*bigMushroom);
    for (const Ref<SceneObject>& mushroom : mushrooms)
        if (mushroom) Hide(*mushroom);
    // Needed here because a stopped routine never reaches its own last line, and the flag would
    // block the next ending.
    _hasStarted = false;
    CallLater("SubscribeToReset", 0.5f);
}

void Level2_EndSequence::SubscribeToReset() {
    if (Globals* globals = Globals::GameGlobals.Get()) {
        // Init schedules this again at every reset; removing before adding keeps one subscription.
        globals->OnResetEvent.Remove(this, &Level2_EndSequence::Init);
        globals->OnResetEvent.Add(this, &Level2_EndSequence::Init);
    }
}

void Level2_EndSequence::OnDisabled() {
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &Level2_EndSequence::Init);
}

void Level2_EndSequence::StartMushroomEnding() {
    if (_hasStarted) return;
    Restart(_growth, Grow());
}

ResumableRoutine Level2_EndSequence::Grow() {
    Timetable plan;
    // The leading :: picks the free function, which the member of the same name hides.
    if (bigMushroom) ::Grow(*bigMushroom, kBigGrowth);
    _hasStarted = true;
    for (const Ref<SceneObject>& mushroom : mushrooms) {
        if (mushroom) ::Grow(*mushroom, kSmallGrowth);
        // An empty entry still takes its half second. With four entries the last one's turn comes
        // at 1.5 and the countdown at 3.
        co_await plan.After(kNextMushroom);
    }
    co_await plan.After(kBeforeCountdown);
    if (UI_EndgameCancelation* countdown = RunUi(&UI_Manager::ui_endgamecancelation)) {
        countdown->Object().SetActive(true);
        countdown->PerformEndGameCountdown(true);
    }
    _hasStarted = false;
}
