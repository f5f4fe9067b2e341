#pragma once
// The ambient colours of one stretch of the hub across the day: each is the colour at the start of its
// phase, and the cycle blends towards the next phase's colour as the phase runs.
#include "platform/Math.h"
#include "platform/Resources.h"

class DayNightColorPreset : public DataAsset {
public:
    static void Describe(Type<DayNightColorPreset>& type) {
        type.FIELD(NightColor).FIELD(MorningColor).FIELD(DayColor).FIELD(EveningColor).FIELD(StormColor);
    }

    Color NightColor = Colors::White;
    Color MorningColor = Colors::White;
    Color DayColor = Colors::White;
    Color EveningColor = Colors::White;
    /// Kept for a storm tint; the cycle does not use it.
    Color StormColor = Colors::White;
};
