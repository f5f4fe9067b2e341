#pragma once
// Mixer assets. A mixer is audio/<path>.mixer.yaml (format in docs/formats/audio.md); its groups and
// snapshots are named in content after the mixer's path and a '#': "main#Effects", "main#quietAll".
// Sources send their sound to a group; snapshots set the groups' volumes, blended over a time;
// named levels in decibels (the settings sliders) are added on top.
#include <memory>
#include <optional>
#include <string_view>

#include "platform/Resources.h"

class Mixer;

class AudioMixer : public Asset {
public:
    explicit AudioMixer(std::shared_ptr<Mixer> mixer) : _mixer(std::move(mixer)) {}

    /// Sets a named level in decibels (-80 is silence, 0 unchanged); false when the mixer has none by that
    /// name.
    bool SetLevel(std::string_view name, float decibels);
    std::optional<float> Level(std::string_view name) const;

    const std::shared_ptr<Mixer>& Engine() const { return _mixer; }

private:
    std::shared_ptr<Mixer> _mixer;
};

/// One group of a mixer, as a source's output.
class MixerGroup : public Asset {
public:
    MixerGroup(AudioMixer* mixer, int index) : _mixer(mixer), _index(index) {}
    AudioMixer& Mixer() const { return *_mixer; }
    int Index() const { return _index; }
    /// Linear gain of the group with its parents, as the mixer stands now.
    float Gain() const;

private:
    AudioMixer* _mixer;
    int _index;
};

/// A set of group volumes to blend to.
class MixerSnapshot : public Asset {
public:
    MixerSnapshot(AudioMixer* mixer, int index) : _mixer(mixer), _index(index) {}
    AudioMixer& Mixer() const { return *_mixer; }

    /// Blends the mixer from where it stands to this snapshot over `seconds` of the mixer's clock.
    void BlendTo(float seconds);

private:
    AudioMixer* _mixer;
    int _index;
};
