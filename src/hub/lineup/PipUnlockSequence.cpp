/*
 * Opens a pip's place either at once or as a timed show. The show lights the beam, hides the
 * entrance and leaves the rest to a routine, which turns the zone's colour after 1 s and has the
 * beam off after 1.5 s. Both ways end with entrance and beam off.
 */
#include "hub/lineup/PipUnlockSequence.h"

#include "flight/run/PlaySfx.h"
#include "hub/daynight/ColorTrigger.h"
#include "hub/daynight/DayNightColorPreset.h"
#include "hub/daynight/DayNightCycle.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

void PipUnlockSequence::Describe(Type<PipUnlockSequence>& type) {
    type.FIELD(tunnelEntrance).FIELD(lightBeam).FIELD(colorTrigger).FIELD(colorPresetOnUnlock);
    type.ACTION(SetDisabledState).ACTION(StartUnlockSequence);
}

void PipUnlockSequence::TakeUnlockPreset() {
    if (ColorTrigger* zone = colorTrigger.Get()) zone->optionalPreset = colorPresetOnUnlock;
    // The cycle is told after the zone has its new preset. With the cycle closed or absent, the
    // zone still keeps the preset.
    if (!DayNightCycle::IsClosed())
        if (DayNightCycle* cycle = DayNightCycle::Instance()) cycle->AdjustColorPreset();
}

void PipUnlockSequence::SetDisabledState() {
    if (SceneObject* entrance = tunnelEntrance.Get()) entrance->SetActive(false);
    if (SpriteRenderer* beam = lightBeam.Get()) beam->Object().SetActive(false);
    TakeUnlockPreset();
}

void PipUnlockSequence::StartUnlockSequence() {
    if (SpriteRenderer* beam = lightBeam.Get()) {
        beam->Object().SetActive(true);
        Tweens::Kill(*beam);
        Tween(*beam).Fade(1, 0.25f).Loop(Loop::Yoyo);
    }
    if (SceneObject* entrance = tunnelEntrance.Get()) entrance->SetActive(false);
    Restart(_unlocking, UnlockingSequence());
}

ResumableRoutine PipUnlockSequence::UnlockingSequence() {
    co_await Seconds(1);
    if (RevealSound() != SFXenums::none) PlaySfx(RevealSound());
    TakeUnlockPreset();
    if (SpriteRenderer* beam = lightBeam.Get()) {
        // The pulse has to stop first, or two tweens would drive the beam's alpha at once.
        Tweens::Kill(*beam);
        Tween(*beam).Fade(0, 0.5f);
    }
    // As long as the fade, so that the beam is not switched off half lit.
    co_await Seconds(0.5f);
    if (SpriteRenderer* beam = lightBeam.Get()) beam->Object().SetActive(false);
}
