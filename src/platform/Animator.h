#pragma once
// Animators: clips authored on a component, float parameters set by name, and calls by name at moments
// of a clip (see the example in the inner header).
#include "platform/animation/timeline/Animator.h"
