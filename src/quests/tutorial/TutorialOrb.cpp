/*
 * Runs one tutorial hint as two routines that hand over to each other. OrbRoutine shows the hint
 * and then asks FinishedObjective once per frame; when that returns true it starts
 * CompleteRoutine, which either starts OrbRoutine again for the second step or hides everything.
 * `HasBeenTriggered` keeps the overlap from starting a running or spent orb again, and `step`
 * tells both routines which half they are in. ResetOrb has to stop both routines, as each can
 * start the other.
 */
#include "quests/tutorial/TutorialOrb.h"

#include <glm/geometric.hpp>

#include "core/audio/SFXAudioManager.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/FlightControlled.h"
#include "flight/pip/ISpecial.h"
#include "flight/pip/PipInput.h"
#include "platform/Collider2D.h"
#include "platform/EngineAnalytics.h"
#include "platform/RichTextLabel.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"

using FS = FlightControlled::Flight_States;

void TutorialOrb::Describe(Type<TutorialOrb>& type) {
    type.FIELD(tutorialType).FIELD(EnabledText).FIELD(CompleteText).FIELD(FailedText);
    type.FIELD(TimeBeforeReset)
        .FIELD(DelayBeforeStart)
        .FIELD(StartActive)
        .FIELD(UseTime)
        .FIELD(MoveWithPlayer);
    type.FIELD(VisualHint)
        .FIELD(minimumTimeVisible)
        .FIELD(activationButton)
        .FIELD(OtherQuestObjectToActivate);
    type.FIELD(textLabel).FIELD(startPosition).FIELD(gm).FIELD(sp).FIELD(player);
    type.FIELD(HasBeenTriggered).FIELD(HasBeenCompleted).FIELD(TimeSinceTriggerStart).FIELD(PlayAudio);
    type.FIELD(MultiStep).FIELD(step).FIELD(EnabledText_Step2).FIELD(CompleteText_Step2);
    type.FIELD(_timer).FIELD(_timeStart);
    type.ACTION(StartTutOrb).ACTION(ResetOrb).ACTION(DisableOrb).ACTION(SetGraphic).ACTION(FinishedObjective);
}

// References already set in the scene are kept; only empty ones are looked up below this object. A
// `StartActive` orb skips the tag and flight checks that an overlap has to pass.
void TutorialOrb::OnStart() {
    if (!textLabel) textLabel = Object().GetComponentInChildren<RichTextLabel>(true);
    if (!sp) sp = Object().GetComponentInChildren<SpriteRenderer>(true);
    gm = GameManager::gameManager.Get();
    if (Globals* globals = Globals::GameGlobals.Get()) player = globals->player.Get();
    startPosition = Position();
    if (VisualHint) VisualHint->SetActive(false);
    if (StartActive && !HasBeenTriggered) Restart(_orb, OrbRoutine());
}

// An overlap counts only while the run is in Flight, so a pip already standing in the orb before
// that does not start it.
void TutorialOrb::OnOverlapBegin(Collider2D& other) {
    if (HasBeenTriggered || !other.HasTag("Player")) return;
    GameManager* run = GameManager::gameManager.Get();
    if (!run || run->getGameState() != GameManager::GameStates::Flight) return;
    Restart(_orb, OrbRoutine());
}

void TutorialOrb::StartTutOrb() { Restart(_orb, OrbRoutine()); }

// Both routines are stopped before anything is hidden. A CompleteRoutine still in its 2 s wait
// would otherwise wake after the reset and start the second step or hide the text of a newly
// started orb.
void TutorialOrb::ResetOrb() {
    HasBeenTriggered = false;
    TimeSinceTriggerStart = 0;
    StopRoutine(_orb);
    StopRoutine(_complete);
    DisableOrb();
    SetGraphic(true);
    if (VisualHint) VisualHint->SetActive(false);
}

void TutorialOrb::DisableOrb() {
    if (textLabel) textLabel->Object().SetActive(false);
    if (VisualHint) VisualHint->SetActive(false);
}

void TutorialOrb::SetGraphic(bool on) {
    SpriteRenderer* picture = sp.Get();
    if (!picture) return;
    Tween(*picture).Fade(on ? 1.f : 0.f, kGraphicTime);
    Tween(picture->Object()).PunchScale(Vec3(1), kGraphicTime, 10, 1);
}

// Compares squared distance, so the two directions may differ by less than 0.00001 in length.
// `player` is used without a check: call it only after FlownPip has returned a pip, as
// FinishedObjective does.
bool TutorialOrb::Faces(Vec2 direction) const {
    Vec2 d = player->CharacterDirection() - direction;
    return glm::dot(d, d) < 1e-10f;
}

// Refreshes the cached `player` on each call; when Globals has no player at the moment, the last
// known one is kept.
FlightControlled* TutorialOrb::FlownPip() {
    if (Globals* globals = Globals::GameGlobals.Get())
        if (FlightControlled* current = globals->player.Get()) player = current;
    return player.Get();
}

// More than a query: it refreshes `player`, and a movement objective that is met also sends its
// analytics step with each call that returns true.
bool TutorialOrb::FinishedObjective() {
    FlightControlled* flown = FlownPip();
    if (!flown) return false;
    FlightControlled& pip = *flown;
    // Without an input component the hold time is 0, so the two movement objectives cannot be met.
    const float held = pip.pipInput ? pip.pipInput->Input_PressTime() : 0;
    switch (tutorialType) {
        case TutorialType::MoveRight:
            if (pip.flightState == FS::flight && Faces({1, 0}) && pip.IsTouched() && held > kHoldTime) {
                EngineAnalytics::TutorialStep(3, "Move Right");
                return true;
            }
            return false;
        case TutorialType::MoveLeft:
            // No flight-state test: a pip still taking off counts.
            if (Faces({-1, 0}) && pip.IsTouched() && held > kHoldTime) {
                EngineAnalytics::TutorialStep(4, "Move Left");
                return true;
            }
            return false;
        case TutorialType::Dash:
            return pip.characterSpecial && pip.characterSpecial->IsOn();
        case TutorialType::PickupPaper:
            return pip.pickupBackpack && pip.pickupBackpack->questItems_Stored() > 0;
        case TutorialType::ReturnPaper:
            return step == 0 && pip.pickupBackpack && pip.pickupBackpack->questItems_Stored() == 0;
        // These types have no test here, so such an orb ends by its timer or by a reset.
        case TutorialType::ActivateRobot:
        case TutorialType::LandInHand:
        case TutorialType::Energy:
        case TutorialType::EnergyNoRecharge:
            return false;
    }
    return false;
}

ResumableRoutine TutorialOrb::OrbRoutine() {
    _timeStart = static_cast<float>(Time::time);
    if (DelayBeforeStart > 0) co_await Seconds(DelayBeforeStart);
    if (PlayAudio)
        if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(SFXenums::TipPickup);
    if (VisualHint) VisualHint->SetActive(true);
    SetGraphic(false);
    if (textLabel) textLabel->Object().SetActive(true);
    // Set only after the start delay: until then another overlap restarts the routine, and the
    // delay counts from zero again.
    HasBeenTriggered = true;
    HasBeenCompleted = false;
    TimeSinceTriggerStart = 0;
    if (step == 0 && textLabel) textLabel->SetText(EnabledText);
    for (;;) {
        // The limit is tested before this frame's time is added. With a limit of 10, the frame
        // that brings the sum to 10 or more still checks the objective, and the loop ends on the
        // next one.
        if (HasBeenCompleted || (UseTime && TimeSinceTriggerStart >= TimeBeforeReset)) co_return;
        if (MoveWithPlayer)
            if (FlightControlled* flown = FlownPip()) SetPosition(flown->Position());
        TimeSinceTriggerStart += Time::deltaTime;
        HasBeenCompleted = FinishedObjective();
        // The loop does not stop here: it waits one frame and then leaves through the check at its
        // top, well before CompleteRoutine could start it again.
        if (HasBeenCompleted) Restart(_complete, CompleteRoutine());
        co_await NextFrame();
    }
}

// With `MultiStep` the path is: step 0 met, CompleteText for 2 s, `step` becomes 1, OrbRoutine
// runs again, step 1 met, CompleteText_Step2 for 2 s, hidden.
ResumableRoutine TutorialOrb::CompleteRoutine() {
    if (textLabel) textLabel->SetText(step == 0 || !MultiStep ? CompleteText : CompleteText_Step2);
    co_await Seconds(kCompleteShowTime);
    if (MultiStep && step == 0) {
        if (textLabel) textLabel->Object().SetActive(true);
        HasBeenTriggered = true;
        HasBeenCompleted = false;
        TimeSinceTriggerStart = 0;
        // Must be set before the restart, because OrbRoutine reads `step`, and so that the next
        // completion takes the hiding branch instead of repeating the second step.
        step = 1;
        Restart(_orb, OrbRoutine());
    } else {
        DisableOrb();
    }
}
