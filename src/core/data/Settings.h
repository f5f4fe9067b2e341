#pragma once
// Volume and quality values the cross-scene state can carry.
#include "platform/Type.h"

struct Settings {
    static void Describe(Type<Settings>& type) {
        type.FIELD(AudioVolume).FIELD(MusicVolume).FIELD(VisualQuality);
    }
    float AudioVolume = 0.5f;  // 0 to 1
    float MusicVolume = 0.5f;  // 0 to 1
    int VisualQuality = 5;
};
