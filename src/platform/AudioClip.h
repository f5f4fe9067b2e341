#pragma once
// A sound asset: content names it by path under audio/ without the extension ("sfx/click" is
// audio/sfx/click.ogg or .wav, baked or in the content). Effects are decoded whole when loaded;
// long OGG tracks (music, ambience) stay encoded and are decoded in chunks as they play.
#include <memory>

#include "platform/Resources.h"

class SoundClip;

class AudioClip : public Asset {
public:
    explicit AudioClip(std::shared_ptr<const SoundClip> sound) : _sound(std::move(sound)) {}

    /// Seconds at pitch 1.
    float Length() const;
    const std::shared_ptr<const SoundClip>& Sound() const { return _sound; }

private:
    std::shared_ptr<const SoundClip> _sound;
};
