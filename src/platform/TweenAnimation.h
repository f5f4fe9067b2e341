#pragma once
// Tweens: values that move over time by an ease curve. A tween takes its start value when it starts
// (after its delay), eases out-quad unless told, and with no duration shows its end at once. An
// object's transform and each of its components are separate targets; a tween dies with its target
// and its owner; of two tweens on one value the one made later wins.
//   Tween(glow).Fade(1, blinkTime).Ease(Ease::InOutSine).Loop(Loop::Yoyo);
//   Tween(target, getter, setter).To(1, 0.5f).OnComplete([this] { ... });
#include "platform/animation/tween/Easing.h"
#include "platform/animation/tween/Loop.h"
#include "platform/animation/tween/SceneTweens.h"
#include "platform/animation/tween/Sequence.h"
#include "platform/animation/tween/TweenHandle.h"
#include "platform/animation/tween/TweenPath.h"
#include "platform/animation/tween/TweenSystem.h"
#include "platform/animation/tween/TweenTarget.h"
#include "platform/animation/tween/ValueTweens.h"
