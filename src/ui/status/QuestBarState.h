#pragma once
// What the quest status bar shows of its robot.
#include "platform/Enum.h"

ENUM(QuestBarState, Locked, NewQuest, Active, Activation, Highlight)
