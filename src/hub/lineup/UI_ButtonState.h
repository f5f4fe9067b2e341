#pragma once
// How a pip of the hub's line-up stands: asleep behind its scenery, standing ready to be picked, or
// picked and flying.
#include "platform/Enum.h"

ENUM(UI_ButtonState, PressableDisabled = 0, Locked = 1, Unlocked = 2, Selected = 3)
