#pragma once
// Whether the main scene shows the hub or runs a level. The camera controller switches on it too.
// editor only ever appears as a development setting: it keeps the first launch out of the start level.
#include "platform/Enum.h"

ENUM(MainGameState, editor, mainMenu, levels)
