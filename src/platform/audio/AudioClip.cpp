/*
 * Gives the length of a clip, or 0 without a sound.
 */
#include "platform/AudioClip.h"

#include "platform/audio/SoundClip.h"

float AudioClip::Length() const { return _sound ? _sound->Length() : 0.0f; }
