/*
 * Decides each update what the real camera shows. A shot set from outside comes first; otherwise
 * the chosen virtual camera is shown, blended in when it differs from the live one. Every path
 * that shows something ends in Apply, which also remembers the pose as the start for the next
 * blend.
 */
#include <algorithm>
#include "platform/Camera.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/VirtualCameraRig.h"
#include "platform/render/camera/CameraSystem.h"

VirtualCameraDriver::VirtualCameraDriver() { CameraSystem::Enter(CameraSystem::Drivers(), this); }
VirtualCameraDriver::~VirtualCameraDriver() { CameraSystem::Leave(CameraSystem::Drivers(), this); }

// The driver sitting on the main camera's object wins; failing that, the first active one in the
// list, or null.
VirtualCameraDriver* VirtualCameraDriver::Main() {
    Camera* main = Camera::Main();
    VirtualCameraDriver* first = nullptr;
    for (VirtualCameraDriver* d : CameraSystem::Drivers()) {
        if (!d->IsActive()) continue;
        if (main && d->GetComponent<Camera>() == main) return d;
        if (!first) first = d;
    }
    return first;
}

void VirtualCameraDriver::SetShot(Ref<VirtualCamera> from, Ref<VirtualCamera> to, float weight) {
    _shotFrom = from;
    _shotTo = to;
    _shotWeight = weight;
    // Holds for one UpdateDriver only, so a lasting shot must be set again before each update.
    _shotSet = true;
}

// An active camera wins over an inactive one of the same name, but an inactive one is still
// returned when no other matches.
VirtualCamera* VirtualCameraDriver::FindCamera(const std::string& name) {
    VirtualCamera* found = nullptr;
    for (VirtualCamera* v : CameraSystem::VirtualCameras()) {
        if (v->Object().Name() != name) continue;
        if (v->IsActive()) return v;
        if (!found) found = v;
    }
    return found;
}

void VirtualCameraDriver::ShowShot(const std::string& camera, const std::string& previous, float blend) {
    VirtualCamera* to = FindCamera(camera);
    if (!to) {
        Log::Fault(Path(), "the timeline shows a camera named '" + camera + "', and there is none");
        return;
    }
    // An unknown previous name gives null, and the shot then shows `to` alone, without a mix.
    SetShot(previous.empty() ? nullptr : FindCamera(previous), to, blend);
}

VirtualCamera* VirtualCameraDriver::Choose() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : CameraSystem::VirtualCameras()) {
        if (!v->IsActive()) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->ActivatedAt() > best->ActivatedAt()))
            best = v;
    }
    return best;
}

// The first matching rule wins, so a "*" rule placed early hides narrower ones after it. A null
// `from`, as when the live camera is gone, matches only "*".
const CameraBlendRule& VirtualCameraDriver::RuleFor(const VirtualCamera* from,
                                                    const VirtualCamera* to) const {
    auto matches = [](const std::string& pattern, const VirtualCamera* v) {
        return pattern == "*" || (v && v->Object().Name() == pattern);
    };
    for (const auto& rule : blends)
        if (matches(rule.from, from) && matches(rule.to, to)) return rule;
    return defaultBlend;
}

void VirtualCameraDriver::Apply(const CameraPose& pose) {
    _pose = pose;
    _hasPose = true;
    SceneObject& o = Object();
    o.SetPosition(pose.position);
    Vec3 e = o.LocalEuler();
    e.z = pose.roll;
    o.SetLocalEuler(e);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = pose.fieldOfView;
        camera->orthographicSize = pose.orthographicSize;
    }
}

void VirtualCameraDriver::UpdateDriver() {
    const bool shot = _shotSet;
    _shotSet = false;
    if (shot) {
        VirtualCamera* to = _shotTo.Get();
        VirtualCamera* from = _shotFrom.Get();
        if (to) {
            // Keeping `live` in step means that when the shots end, a different choice blends from
            // the last pose shown, and the same camera carries on without a blend.
            live = to;
            blendProgress = 1;
            Apply(from && from != to ? Mix(from->Pose(), to->Pose(), _shotWeight) : to->Pose());
            return;
        }
    }
    VirtualCamera* next = Choose();
    if (!next) return;  // nothing to show: the camera stays where it is
    if (!_hasPose) {
        live = next;
        blendProgress = 1;
        Apply(next->Pose());
        return;
    }
    if (next != live.Get()) {
        // Starts from the pose last shown, not from the old camera's own, so a blend interrupted
        // halfway goes on without a jump.
        _blendStart = _pose;
        _rule = RuleFor(live.Get(), next);
        live = next;
        // Starting at 1 for a cut or a rule without length also keeps the division below from
        // meeting zero seconds. A rule of 2 s with frames of 0.5 s moves on by 0.25 an update, the
        // first step in this same one.
        blendProgress = _rule.style == CameraBlendStyle::Cut || !(_rule.seconds > 0) ? 1 : 0;
    }
    if (blendProgress < 1) blendProgress = std::min(1.0f, blendProgress + Time::deltaTime / _rule.seconds);
    Apply(blendProgress >= 1 ? next->Pose()
                             : Mix(_blendStart, next->Pose(), BlendWeight(_rule.style, blendProgress)));
}
