#pragma once
// The slots of a pip's skin; each holds one part set id. Keys of the saved skin layouts.
#include "platform/Enum.h"

ENUM(CoreType, None, Head, Hair, Body, Legs, Jetpack)
