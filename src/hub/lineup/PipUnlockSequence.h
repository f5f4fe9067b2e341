#pragma once
// The scenery that hides a pip of the line-up until its gift opens it: an entrance in front of it, a
// beam of light for the moment it opens, and the colour zone around its place, which takes a warmer
// preset once the pip is out. Opened with a short animation at the unlock and at once whenever an
// unlocked pip is shown. The two pips' versions differ only in the sound of the reveal.
#include "core/audio/SFXenums.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class ColorTrigger;
class DayNightColorPreset;
class SpriteRenderer;

class PipUnlockSequence : public SceneComponent {
public:
    static void Describe(Type<PipUnlockSequence>& type);

    /// Open, without animation: entrance and beam off, the zone's unlocked preset chosen again.
    void SetDisabledState();
    /// Beam on and pulsing, entrance off; 1 s later the zone's tint turns and the beam fades out.
    void StartUnlockSequence();

    Ref<SceneObject> tunnelEntrance;
    Ref<SpriteRenderer> lightBeam;
    Ref<ColorTrigger> colorTrigger;
    DayNightColorPreset* colorPresetOnUnlock = nullptr;

protected:
    /// The sound of the reveal; none plays nothing.
    virtual SFXenums RevealSound() const { return SFXenums::none; }

private:
    ResumableRoutine UnlockingSequence();
    void TakeUnlockPreset();
    RoutineHandle _unlocking;
};

/// The dreamer's place: opens in silence.
class KanoniUnlockSequence : public PipUnlockSequence {
public:
    static void Describe(Type<KanoniUnlockSequence>& type) { type.Base<PipUnlockSequence>(); }
};

/// The tinker's place: opens with the unlock chime.
class KyaUnlockSequence : public PipUnlockSequence {
public:
    static void Describe(Type<KyaUnlockSequence>& type) { type.Base<PipUnlockSequence>(); }

protected:
    SFXenums RevealSound() const override { return SFXenums::UnlockCollectables; }
};
