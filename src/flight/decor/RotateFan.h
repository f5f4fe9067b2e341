#pragma once
// A fan that turns about its z axis while its animation runs. The speed is flipped at start (so the
// default -40 turns at +40 degrees a second), or given a random direction when asked.
#include "platform/SceneComponent.h"

class RotateFan : public SceneComponent {
public:
    static void Describe(Type<RotateFan>& type);

    void AnimationStart(bool on) { IsAnimationStarted = on; }

    bool IsAnimationStarted = true;
    float speed = -40;     // degrees per second
    float speedMax = -40;  // upper end of a random speed
    bool IsRandomDirection = false;
    bool IsRandomSpeed = false;

private:
    void OnStart() override;
    void OnFrame() override;
};
