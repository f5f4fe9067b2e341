#pragma once
// A screen size in pixels with its refresh rate (0: the display's own).
#include "platform/Type.h"

struct ScreenResolution {
    static void Describe(Type<ScreenResolution>& type) { type.FIELD(width).FIELD(height).FIELD(refreshRate); }
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // hertz
};
