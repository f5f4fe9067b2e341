#pragma once
// Whether a skin of the pip info card is still for sale.
#include "platform/Enum.h"

ENUM(SkinState, Locked = 0, Unlocked = 1)
