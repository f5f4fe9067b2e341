/*
 * Plays the finale as two routines set off by one trigger. OnOverlapBegin starts Launch, which
 * waits for the fall and for the pip to lose its flight, takes control away and starts
 * FadeSequence; the two then run side by side, and FadeSequence hands control back at its end.
 * SetStartConditions runs at the start and on every reset event. It has to kill tweens as well as
 * stop routines, since a tween goes on without the routine that began it.
 */
#include "quests/tutorial/TutorialFinalLaunchSequence.h"

#include "core/game/Globals.h"
#include "flight/camera/VirtualCameraController.h"
#include "flight/hazards/FallingBGObjectsTrigger.h"
#include "flight/pip/FlightControlled.h"
#include "hub/daynight/ColorTrigger.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
#include "platform/RenderSystem.h"
#include "platform/SceneObject.h"
#include "platform/Timeline.h"
#include "platform/TweenAnimation.h"
#include "quests/cinematics/TeletypeCustom.h"
#include "quests/tutorial/EddyConversationManager.h"

using FS = FlightControlled::Flight_States;

void TutorialFinalLaunchSequence::Describe(Type<TutorialFinalLaunchSequence>& type) {
    type.FIELD(_isLaunched).FIELD(director).FIELD(_PlayerTarget).FIELD(_Eddy).FIELD(ObjectToEnable);
    type.FIELD(_FallingObjects).FIELD(EddyTalkDirector).FIELD(blockade).FIELD(bgImage).FIELD(text);
    type.ACTION(SetStartConditions);
}

void TutorialFinalLaunchSequence::OnCreate() {
    if (ObjectToEnable) ObjectToEnable->Object().SetActive(false);
}

void TutorialFinalLaunchSequence::OnDisabled() {
    // Without this the reset event would still call a disabled component.
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &TutorialFinalLaunchSequence::SetStartConditions);
}

void TutorialFinalLaunchSequence::SetStartConditions() {
    if (director) director->Stop();
    if (blockade) blockade->SetActive(false);
    if (Globals* globals = Globals::GameGlobals.Get()) {
        // This method runs again at each reset, so the old subscription is removed first to keep
        // just one.
        globals->OnResetEvent.Remove(this, &TutorialFinalLaunchSequence::SetStartConditions);
        globals->OnResetEvent.Add(this, &TutorialFinalLaunchSequence::SetStartConditions);
    }
    // The fades of a stopped finale would otherwise go on and cover the new run.
    if (bgImage) {
        Tweens::Kill(*bgImage, false);
        bgImage->alpha = 0;
    }
    if (text) {
        Tweens::Kill(*text, false);
        text->alpha = 0;
    }
    // A pip still being carried to the target would be pulled out of the new run's start.
    if (_isLaunched)
        if (FlightControlled* pip = Globals::FlownPip()) Tweens::Kill(pip->Object(), false);
    // Cleared only after the check above has read it; from here the zone can start the finale
    // again.
    _isLaunched = false;
    StopRoutine(_launch);
    StopRoutine(_fade);
}

void TutorialFinalLaunchSequence::OnOverlapBegin(Collider2D& other) {
    if (_isLaunched || !other.HasTag("Player")) return;
    if (VirtualCameraController* cams = VirtualCameraController::Instance()) {
        // Both timelines are handled before use: Launch plays the first at once, FadeSequence the
        // second at its end.
        cams->FixVirtualCameraBindings(director.Get());
        cams->FixVirtualCameraBindings(EddyTalkDirector.Get());
    }
    _isLaunched = true;
    // The storm picture's page is given back once the intro has played; it is read again now, over the
    // seconds before the picture fades in, not whole in the frame it first shows.
    if (CanvasGroup* picture = bgImage.Get()) RenderSystem::WantArtUnder(picture->Object());
    Restart(_launch, Launch());
}

ResumableRoutine TutorialFinalLaunchSequence::Launch() {
    if (director) director->Play();
    co_await Seconds(kFallDelay);
    if (FallingBGObjectsTrigger* falling = _FallingObjects.Get()) {
        falling->EnableColliders(true);
        falling->ActivateObjects(false, true);
    }
    // The pip is caught only once something has knocked it out of its flight.
    for (;;) {
        // Looked up anew each frame, since the pip may vanish during the wait. Without one the
        // finale ends here, before control is taken or the fade begins.
        FlightControlled* pip = Globals::FlownPip();
        if (!pip) co_return;
        if (pip->flightState != FS::flight) break;
        co_await NextFrame();
    }
    // Not null: no wait lies between the loop's last check and this line.
    FlightControlled* pip = Globals::FlownPip();
    pip->SetFlightState(FS::DisabledKeepVelocity);
    pip->DisableControl = true;
    if (_PlayerTarget)
        Tween(pip->Object()).MoveY(_PlayerTarget->Position().y, kCatchTime).Ease(Ease::OutBack);
    // Runs under its own handle, so Launch goes on beside it. After the 3 s lead the picture,
    // opaque since second 1, hides the pip's quick move to the target.
    Restart(_fade, FadeSequence());
    co_await Seconds(kFadeLead);
    if (VirtualCameraController* cams = VirtualCameraController::Instance()) cams->StopShake();
    // Fetched again because the pip may have gone during the wait.
    if ((pip = Globals::FlownPip()) && _PlayerTarget)
        Tween(pip->Object()).Move(_PlayerTarget->Position(), kPlaceTime).Ease(Ease::OutBack);
    if (ObjectToEnable) ObjectToEnable->Object().SetActive(true);
    if (blockade) blockade->SetActive(true);
    if (FallingBGObjectsTrigger* falling = _FallingObjects.Get()) {
        falling->ActivateObjects(true, true);
        falling->EnableColliders(false);
    }
}

// Counted from its start: picture in from 0 to 1 s, text at 2 s, text out from 7 to 8 s, picture
// out from 8 to 9 s, control back at 9.5 s. A changed wait shifts all that follows, and Launch's 3
// s lead must still fall while the picture covers the screen.
ResumableRoutine TutorialFinalLaunchSequence::FadeSequence() {
    if (bgImage) Tween(*bgImage).Fade(1, 1);
    co_await Seconds(2);
    if (text) {
        // Alpha jumps to full without a fade just before the typing starts; SetStartConditions had
        // left it at 0.
        text->alpha = 1;
        if (TeletypeCustom* typing = text->GetComponent<TeletypeCustom>()) typing->StartTeleType();
    }
    co_await Seconds(5);
    if (text) Tween(*text).Fade(0, 1);
    co_await Seconds(1);
    if (bgImage) Tween(*bgImage).Fade(0, 1);
    // Covers the picture's 1 s fade and leaves half a second of clear view before the pip can be
    // flown.
    co_await Seconds(1.5f);
    if (FlightControlled* pip = Globals::FlownPip()) {
        // This pair undoes the flight state and the control lock set in Launch, so both must
        // change together.
        pip->SetFlightState(FS::wait);
        pip->DisableControl = false;
    }
    // Eddy is switched on before his timeline plays.
    if (EddyConversationManager* eddy = _Eddy.Get()) eddy->ShowEddy();
    if (EddyTalkDirector) EddyTalkDirector->Play();
}
