/*
 * Plays a clip and up to seven overlapping one-shots through a fixed set of voices, and turns the
 * source's settings into one loudness, speed and pan direction for them. Voice 0 belongs to the
 * clip and is the one that Time, SetTime and loop act on; the others serve PlayOnce. Update runs
 * the clocks, stops voices that have run out, then calls ApplyAll. Play and PlayOnce call it too,
 * because a voice starts at zero gain and would otherwise stay silent until the next Update.
 */
#include "platform/audio/SoundSource.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundClip.h"

namespace {
// Pitch as the clock and the device take it: 0..10, and NaN as 1.
float Speed(float pitch) { return std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, 10.0f); }
}  // namespace

SoundSource::SoundSource(AudioEngine& engine) : _engine(&engine) { engine.Attach(this); }

SoundSource::~SoundSource() {
    // Voices stop first, while the engine can still take back their device sources. _engine is
    // null when Detach has already run.
    for (Voice& v : _voices) v.Stop();
    if (_engine) _engine->Detach(this);
}

void SoundSource::Detach() {
    for (Voice& v : _voices) v.Stop();
    _engine = nullptr;
}

void SoundSource::Play() {
    if (!_active || !clip) return;
    _voices[0].Start(_engine, clip, _startTime, loop, 1);
    _startTime = 0;
    ApplyAll();
}

void SoundSource::PlayOnce(std::shared_ptr<const SoundClip> sound, float volumeScale) {
    if (!_active || !sound) return;
    Voice* slot = nullptr;
    for (int i = 1; i < MaxVoices && !slot; ++i)
        if (!_voices[i].IsActive()) slot = &_voices[i];
    if (!slot) {
        // With all seven busy, the one furthest into its clip gives way: of times 0.4, 1.2 and
        // 0.9, the 1.2 is replaced.
        slot = &_voices[1];
        for (int i = 2; i < MaxVoices; ++i)
            if (_voices[i].Time() > slot->Time()) slot = &_voices[i];
    }
    slot->Start(_engine, std::move(sound), 0, false,
                std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f);
    ApplyAll();
}

void SoundSource::Pause() {
    for (Voice& v : _voices) v.SetPaused(true);
}

void SoundSource::Resume() {
    for (Voice& v : _voices) v.SetPaused(false);
}

void SoundSource::Stop() {
    for (Voice& v : _voices) v.Stop();
    _startTime = 0;
}

bool SoundSource::IsPlaying() const {
    for (const Voice& v : _voices)
        if (v.IsActive() && !v.IsPaused()) return true;
    return false;
}

// Can be true together with IsPlaying: a one-shot started after Pause sounds while the paused
// voices wait.
bool SoundSource::IsPaused() const {
    for (const Voice& v : _voices)
        if (v.IsPaused()) return true;
    return false;
}

float SoundSource::Time() const { return _voices[0].IsActive() ? float(_voices[0].Time()) : _startTime; }

void SoundSource::SetTime(float seconds) {
    // Without a clip the length is 0 and every time becomes 0, so the clip has to be set first.
    float length = clip ? clip->Length() : 0.0f;
    seconds = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, length);
    if (_voices[0].IsActive())
        _voices[0].Seek(seconds);
    else
        _startTime = seconds;
}

void SoundSource::Activate() {
    // Set before Play, which does nothing on an inactive source.
    _active = true;
    if (playOnCreation && !_voices[0].IsActive()) Play();
}

void SoundSource::Deactivate() {
    Stop();
    _active = false;
}

void SoundSource::Update(float seconds) {
    Voice& main = _voices[0];
    // A changed clip is noticed here, not at the assignment; setting it to null stops the voice as
    // well.
    if (main.IsActive() && main.Clip() != clip.get()) main.Stop();
    // Has to come before Advance, which wraps or ends the clip according to this flag.
    if (main.IsActive()) main.SetLoop(loop);
    const double played = double(seconds) * Speed(pitch);
    for (Voice& v : _voices)
        if (v.IsActive() && !v.Advance(played)) v.Stop();
    ApplyAll();
}

void SoundSource::ApplyAll() {
    const Vec3 listener = _engine ? _engine->Listener() : Vec3(0);
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    const Vec3 offset = position - listener;
    const float distance = glm::length(offset);
    const float near = std::max(minDistance, 0.0f);
    float rolloff = 1;
    if (!(distance < maxDistance))  // a position gone to NaN is out of hearing too
        rolloff = 0;
    else if (distance > near)
        rolloff = (maxDistance - distance) / (maxDistance - near);
    // With minDistance 1 and maxDistance 500, a source 250.5 away has a rolloff of (500 - 250.5) /
    // 499 = 0.5; a blend of 0.5 then leaves 1 - 0.5 + 0.5 * 0.5 = 0.75 of the volume.
    _loudness = std::clamp(volume, 0.0f, 1.0f) * output.Gain() * (1 - blend + blend * rolloff);
    if (!std::isfinite(_loudness)) _loudness = 0;  // a NaN setting mutes rather than reaching the device

    // Panning: straight ahead for a sound that is not placed, towards the source as it is. World +x
    // is the listener's right, +y up, and +z (into the screen) ahead, which is -z for the device.
    Vec3 ahead(0, 0, -1), toward = ahead;
    if (distance > 1e-4f) toward = Vec3(offset.x, offset.y, -offset.z) / distance;
    Vec3 pan = ahead + (toward - ahead) * blend;
    float length = glm::length(pan);
    // The mix can cancel out: at blend 0.5 a source directly behind gives (0, 0, -1) + (0, 0, 2) *
    // 0.5 = 0, which has no direction. A NaN length fails the test too, and both fall back to
    // ahead.
    pan = length > 1e-4f ? pan / length : ahead;
    const float direction[3] = {pan.x, pan.y, pan.z};

    const float speed = Speed(pitch);
    for (Voice& v : _voices)
        if (v.IsActive()) v.Apply(_loudness * v.Scale(), speed, direction);
}
