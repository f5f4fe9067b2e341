#pragma once
// The app's tweens, moved once a frame after the routines and delayed calls.
#include "platform/App.h"
#include "platform/animation/tween/TweenSystem.h"

class TweenRunner : public AppSystem {
public:
    TweenRunner();
    void Animate() override;

private:
    TweenSystem _tweens;
};
