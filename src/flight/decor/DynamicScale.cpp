#include "flight/decor/DynamicScale.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"

Vec3 DynamicScale::LookAlong(Vec3 direction) {
    float len = glm::length(direction);
    if (len <= 0) return Vec3(0);
    Vec3 f = direction / len;
    // The object's rotation is yaw about y, then pitch about x: forward becomes
    // (cos p sin y, -sin p, cos p cos y).
    float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
    float yaw = std::atan2(f.x, f.z);
    return {glm::degrees(pitch), glm::degrees(yaw), 0};
}

void DynamicScale::OnStart() { lastPosition = Position(); }

void DynamicScale::OnAfterFrame() {
    Vec3 d = Position() - lastPosition;
    Object().SetLocalEuler(LookAlong(d + Vec3(0, 0, 0.001f)));
    float m = glm::length(d) + 1;
    float thin = 1 / std::sqrt(m);
    Object().SetLocalScale({thin, thin, m});
    lastPosition = Position();
}
