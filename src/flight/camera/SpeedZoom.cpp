/*
 * Eases the object's depth towards a value worked out from the flown pip's squared speed. The
 * after-frame step reads the depth back from the object and changes only z, so x and y set
 * elsewhere are kept. The easing's velocity is carried between frames in refVelocity.
 */
#include "flight/camera/SpeedZoom.h"

#include <algorithm>
#include <cmath>

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {
/// Critically damped easing towards `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A rational approximation of exp(-x), which never exceeds 1 for a non-negative x.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}
}  // namespace

void SpeedZoom::OnCreate() {
    startZ = Object().Position().z;
    currentZ = startZ;
}

float SpeedZoom::TargetZ(float squaredSpeed) const {
    // With startZ at -50 and the default fields, a speed of 50 gives 2500 / 5000 = 0.5, halfway
    // between -65 and -45, so -55.
    const float t = maxSpeed > 0 ? std::clamp(squaredSpeed / maxSpeed, 0.0f, 1.0f) : 1.0f;
    const float rest = startZ - maxZoomOut, fast = startZ + maxZoomIn;
    return rest + (fast - rest) * t;
}

void SpeedZoom::OnAfterFrame() {
    currentZ = Object().Position().z;
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    Rigidbody2D* body = pip ? pip->RB2d.Get() : nullptr;
    // Without a flown pip or its body the camera stays where it is.
    if (!body) return;
    const Vec2 v = body->Velocity();
    currentZ = SmoothDamp(currentZ, TargetZ(glm::dot(v, v)), refVelocity, smoothTime, Time::deltaTime);
    const Vec3 at = Object().Position();
    Object().SetPosition({at.x, at.y, currentZ});
}
