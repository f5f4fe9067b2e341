#pragma once
// How a level's area on the map is drawn, and what it shows beside its portrait.
#include "platform/Enum.h"

ENUM(LevelmapAreaState, Locked, Unlocked, Played)
ENUM(LevelmapAreaContentDisplay, none, score, gifts, photo, time)
