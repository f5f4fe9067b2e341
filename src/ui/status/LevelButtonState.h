#pragma once
// Whether a level or quest button shows and takes presses.
#include "platform/Enum.h"

ENUM(LevelButtonState, Hidden, Unlocked, Selected)
