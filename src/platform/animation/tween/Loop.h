#pragma once
#include "platform/Enum.h"

/// How a looping tween repeats; scenes give it by name or by number. Restart jumps back to the start
/// value each time; Yoyo runs back to it along the same curve, then forward again; Incremental carries
/// on from where the last repetition ended.
ENUM(Loop, Restart = 0, Yoyo = 1, Incremental = 2)
