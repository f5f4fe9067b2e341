/*
 * Settles the sign and size of the speed once at start, then adds to the local z angle each frame
 * while the animation is on.
 */
#include "flight/decor/RotateFan.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void RotateFan::Describe(Type<RotateFan>& type) {
    type.FIELD(IsAnimationStarted).FIELD(speed).FIELD(speedMax).FIELD(IsRandomDirection).FIELD(IsRandomSpeed);
    type.ACTION(AnimationStart);
}

void RotateFan::OnStart() {
    if (IsRandomSpeed) speed = Random::Range(speed, speedMax);
    // fabs drops the authored sign, so the draw alone decides the direction.
    if (IsRandomDirection)
        speed = Random::Range(0, 2) == 1 ? -std::fabs(speed) : std::fabs(speed);
    else
        speed = -speed;
}

void RotateFan::OnFrame() {
    if (!IsAnimationStarted) return;
    Vec3 e = Object().LocalEuler();
    e.z += speed * Time::deltaTime;
    Object().SetLocalEuler(e);
}
