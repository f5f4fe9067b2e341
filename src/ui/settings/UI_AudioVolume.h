#pragma once
// The two volume levels the player sets: music, and sound effects (the jetpack and the ambience
// follow the effects). Each is a share from 0 (silent) to 1 (full, 0 dB) and drives named levels of
// the mixers; two pairs of sliders show them, the hub's settings and the level's pause menu.
//
// A change is stored once the levels have rested 1 s of real time: one pending save, which each
// change sets back to the full second. Closing the settings, the app going to the background or
// quitting, and this component going off all store a pending change at once, so none is lost.
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class AudioMixer;
class Slider;

class UI_AudioVolume : public SceneComponent {
public:
    static void Describe(Type<UI_AudioVolume>& type);

    /// Decibels for a linear share: 40 log10(x), -80 for silence.
    static float FloatToDB(float _linear);

    /// The stored levels where there are any, applied to the mixers either way.
    void LoadVolumeLevels();
    void SetMusicLevel(float musicLvl);
    /// Effects, jetpack and ambience together.
    void SetSfxLevel(float sfxLvl);
    void SetLevels();
    void SetMenuSliders();
    void SetLevelSliders();
    void SaveVolumeLevels();
    /// The settings panel closing: stores at once.
    void ClosePanel();
    bool SavePending() const { return _pending; }

    AudioMixer* MusicMixer = nullptr;    // "musicVol", "sfxVol", "ambientVol"
    AudioMixer* JetpackMixer = nullptr;  // "jetpackVol"
    Ref<Slider> MusicSlider;
    Ref<Slider> SFXSlider;
    Ref<Slider> MusicSlider_lvl;
    Ref<Slider> SFXSlider_lvl;
    float sfxLevels = 0.5f;
    float musicLevels = 0.5f;
    float _timerSinceChange = 0;  // real seconds since the last change, while a save is pending
    RoutineHandle _saveAfterchange;

private:
    void OnCreate() override;
    void OnDisabled() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void Changed();
    ResumableRoutine SaveAfterTime();
    void Listen(Slider* slider, void (UI_AudioVolume::*set)(float));

    bool _pending = false;
};
