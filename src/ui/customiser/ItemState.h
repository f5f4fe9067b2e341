#pragma once
// How a part button of the customiser looks: not shown, locked (earned by a gift), for sale, or owned.
#include "platform/Enum.h"

ENUM(ItemState, Hidden, Locked, LockedPremium, Unlocked)
