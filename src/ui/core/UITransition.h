#pragma once
// How a panel comes and goes: a fade of its group, or a slide in from far to the left.
#include "platform/Enum.h"

ENUM(UITransition, fade = 0, slide = 1)
