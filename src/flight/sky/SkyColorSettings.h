#pragma once
// The sky settings of a level: one entry per stretch of it. Only the ambient colour is read by the
// game; the sky's top and bottom colours and the distances are authored with it.
#include <vector>

#include "platform/Math.h"
#include "platform/Type.h"

struct SkyColorLevel {
    static void Describe(Type<SkyColorLevel>& type) {
        type.FIELD(levelColor_top).FIELD(levelColor_bottom).FIELD(levelAmbient_Color);
        type.FIELD(levelEnd_Distance).FIELD(levelTransition_Distance);
    }
    Color levelColor_top = Colors::White;
    Color levelColor_bottom = Colors::White;
    Color levelAmbient_Color = Colors::White;
    float levelEnd_Distance = 0;         // world x
    float levelTransition_Distance = 0;  // world units
};

struct SkyColorSettings {
    static void Describe(Type<SkyColorSettings>& type) { type.FIELD(SkyLevels); }
    std::vector<SkyColorLevel> SkyLevels;
};
