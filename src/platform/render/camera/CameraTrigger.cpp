#include <algorithm>
#include <cmath>

#include "platform/CameraRig2D.h"
#include "platform/render/camera/CameraSystem.h"

CameraTrigger::CameraTrigger() { CameraSystem::Enter(CameraSystem::Triggers(), this); }
CameraTrigger::~CameraTrigger() { CameraSystem::Leave(CameraSystem::Triggers(), this); }

Vec2 CameraTrigger::TargetsMidpoint() const {
    if (const CameraRig2D* rig = CameraRig2D::Instance()) {
        if (!rig->Targets().empty()) return rig->TargetsMidpoint();
        // Nothing pulls the rig while another driver moves the camera (a level's virtual cameras):
        // what the view is centred on stands for the targets.
        const Vec3 c = rig->Object().Position();
        return {c.x, c.y};
    }
    const Vec3 p = Object().Position();
    return {p.x, p.y};
}

float CameraTrigger::NormalisedDistance(Vec2 centre, Vec2 size, Vec2 point, float exclusiveFraction) {
    // The larger of the two axes' distances, each as a share of the half size: a square measure, so
    // the edge of the area is 1 all round.
    const Vec2 half = glm::max(size * 0.5f, Vec2(1e-6f));
    const Vec2 d = glm::abs(point - centre) / half;
    const float m = std::max(d.x, d.y);
    const float e = std::clamp(exclusiveFraction, 0.0f, 0.999f);
    return std::clamp((m - e) / (1 - e), 0.0f, 1.0f);
}

float CameraTrigger::NormalisedDistance() const {
    const Vec3 p = Object().Position();
    return NormalisedDistance({p.x, p.y}, size, TargetsMidpoint(), exclusiveFraction);
}

RoutineAwaiter CameraTrigger::NextRigUpdate() {
    const long long seen = CameraRig2D::updateCount;
    return Until([seen] { return CameraRig2D::updateCount != seen; });
}

void CameraTrigger::CheckTargets() {
    bool now = false;
    const CameraRig2D* rig = CameraRig2D::Instance();
    if (IsActive() && rig) {
        const Vec3 p = Object().Position();
        const Vec2 half = size * 0.5f;
        const Vec2 d = glm::abs(TargetsMidpoint() - Vec2(p.x, p.y));
        now = d.x <= half.x && d.y <= half.y;
    }
    if (now == inside) return;
    inside = now;
    if (now)
        EnteredTrigger();
    else
        ExitedTrigger();
}
