/*
 * Turns slider moves into mixer decibels and a delayed save of both levels. A slider's event runs
 * a setter, which drives the mixers, keeps the share in its field and calls Changed; Changed
 * restarts the wait or, on an inactive component, saves at once. Loading goes through the same
 * setters, so it too ends in a save. The sliders themselves are written quietly, so showing a
 * level does not count as a change.
 */
#include "ui/settings/UI_AudioVolume.h"

#include <cmath>

#include "core/save/SaveLoad.h"
#include "platform/AudioMixer.h"
#include "platform/Canvas.h"
#include "platform/SaveStore.h"
#include "platform/Slider.h"
#include "platform/Time.h"

namespace {
constexpr float SaveDelay = 1;  // real seconds without a change before the levels are stored
constexpr float Silence = -80;  // decibels

float Stored(const char* key, float current) {
    std::string address = SaveLoad::Key(key);
    return SaveStore::LoadOr(address, current);
}

void Show(const Ref<Slider>& slider, float value) {
    if (Slider* s = slider.Get()) s->SetValueQuietly(value);
}
}  // namespace

void UI_AudioVolume::Describe(Type<UI_AudioVolume>& type) {
    type.FIELD(MusicMixer).FIELD(JetpackMixer).FIELD(MusicSlider).FIELD(SFXSlider).FIELD(MusicSlider_lvl);
    type.FIELD(SFXSlider_lvl).FIELD(sfxLevels).FIELD(musicLevels).FIELD(_timerSinceChange);
    type.ACTION(FloatToDB).ACTION(LoadVolumeLevels).ACTION(SetMusicLevel).ACTION(SetSfxLevel);
    type.ACTION(SetLevels).ACTION(SetMenuSliders).ACTION(SetLevelSliders).ACTION(SaveVolumeLevels);
    type.ACTION(ClosePanel).ACTION(SavePending);
}

float UI_AudioVolume::FloatToDB(float _linear) {
    float db = 20 * std::log10(_linear * _linear);
    return std::isinf(db) || std::isnan(db) ? Silence : db;
}

void UI_AudioVolume::OnCreate() {
    Listen(MusicSlider.Get(), &UI_AudioVolume::SetMusicLevel);
    Listen(MusicSlider_lvl.Get(), &UI_AudioVolume::SetMusicLevel);
    Listen(SFXSlider.Get(), &UI_AudioVolume::SetSfxLevel);
    Listen(SFXSlider_lvl.Get(), &UI_AudioVolume::SetSfxLevel);
    LoadVolumeLevels();
}

void UI_AudioVolume::Listen(Slider* slider, void (UI_AudioVolume::*set)(float)) {
    if (slider) slider->valueChanged.Add(this, set);
}

void UI_AudioVolume::LoadVolumeLevels() {
    // Both levels are read before either setter runs: on an inactive component the first setter
    // saves both at once, and would overwrite a stored level not yet read.
    musicLevels = Stored("musicVolume", musicLevels);
    sfxLevels = Stored("sfxVolume", sfxLevels);
    SetSfxLevel(sfxLevels);
    SetMusicLevel(musicLevels);
}

void UI_AudioVolume::SetSfxLevel(float sfxLvl) {
    float db = FloatToDB(sfxLvl);
    if (JetpackMixer) JetpackMixer->SetLevel("jetpackVol", db);
    if (MusicMixer) {
        MusicMixer->SetLevel("sfxVol", db);
        MusicMixer->SetLevel("ambientVol", db);
    }
    sfxLevels = sfxLvl;
    Changed();
}

void UI_AudioVolume::SetMusicLevel(float musicLvl) {
    if (MusicMixer) MusicMixer->SetLevel("musicVol", FloatToDB(musicLvl));
    musicLevels = musicLvl;
    Changed();
}

void UI_AudioVolume::SetLevels() {
    SetSfxLevel(sfxLevels);
    SetMusicLevel(musicLevels);
}

void UI_AudioVolume::Changed() {
    _timerSinceChange = 0;
    if (!IsActive()) {
        SaveVolumeLevels();
        return;
    }
    _pending = true;
    // A running wait is kept, since the zeroed timer already extends it: changes at 0 s and 0.6 s
    // give one save at about 1.6 s.
    if (!_saveAfterchange.IsRunning()) _saveAfterchange = StartRoutine(SaveAfterTime());
}

ResumableRoutine UI_AudioVolume::SaveAfterTime() {
    while (_timerSinceChange < SaveDelay) {
        co_await NextFrame();
        // Unscaled time, so the wait also runs out while the game's time scale is 0.
        _timerSinceChange += Time::unscaledDeltaTime;
    }
    SaveVolumeLevels();
}

void UI_AudioVolume::SaveVolumeLevels() {
    _pending = false;
    StopRoutine(_saveAfterchange);
    SaveStore::Save(SaveLoad::Key("musicVolume"), musicLevels);
    SaveStore::Save(SaveLoad::Key("sfxVolume"), sfxLevels);
}

void UI_AudioVolume::ClosePanel() { SaveVolumeLevels(); }

void UI_AudioVolume::SetMenuSliders() {
    Show(MusicSlider, musicLevels);
    Show(SFXSlider, sfxLevels);
}

void UI_AudioVolume::SetLevelSliders() {
    Show(MusicSlider_lvl, musicLevels);
    Show(SFXSlider_lvl, sfxLevels);
}

void UI_AudioVolume::OnDisabled() {
    if (_pending) SaveVolumeLevels();
}

void UI_AudioVolume::OnAppPause(bool paused) {
    if (paused && _pending) SaveVolumeLevels();
}

void UI_AudioVolume::OnAppQuit() {
    if (_pending) SaveVolumeLevels();
}
