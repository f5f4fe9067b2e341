#pragma once
// The kinds of quest a run can carry. None means no choice was made: the level's own kind stands.
// Saved by name (the last-played record), so values may be reordered but never renamed.
#include "platform/Enum.h"

ENUM(QuestType, Activation, Pickup, Photo, TimeTrial, Puzzle, Tutorial, None)
