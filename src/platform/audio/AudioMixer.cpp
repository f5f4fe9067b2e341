/*
 * Forwards the mixer assets' calls to the platform Mixer, which holds all levels and blends;
 * groups and snapshots are just indices into it.
 */
#include "platform/AudioMixer.h"

#include "platform/audio/Mixer.h"

bool AudioMixer::SetLevel(std::string_view name, float decibels) { return _mixer->SetLevel(name, decibels); }

std::optional<float> AudioMixer::Level(std::string_view name) const { return _mixer->Level(name); }

float MixerGroup::Gain() const { return _mixer->Engine()->GroupGain(_index); }

void MixerSnapshot::BlendTo(float seconds) { _mixer->Engine()->BlendTo(_index, seconds); }
