#pragma once
// The full-screen picture shown while a level's content loads: the plain loading screen, the painted
// intro of the first level, or the storm at the end of the tutorial.
#include "platform/Enum.h"

ENUM(LoadImage, Load = 0, Intro = 1, Storm = 2)
