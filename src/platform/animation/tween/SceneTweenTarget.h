#pragma once
// Scene objects and components as tween targets: the key is the Ref id, so a tween dies with the
// object or component it drives. An object stands for its transform; each component for itself.
#include "platform/Ref.h"
#include "platform/animation/tween/TweenTarget.h"

TweenTarget TweenTargetOf(const Referable& target);
TweenTarget TweenTargetOf(RefId id);
