/*
 * Gives each virtual camera the pose it would show. UpdateCamera moves the scene object toward its
 * target and stores the frame's noise apart from it; Pose adds the two together when asked. The
 * noise therefore never feeds back into the following.
 */
#include <cmath>

#include "platform/Time.h"
#include "platform/VirtualCameraRig.h"
#include "platform/render/camera/CameraSystem.h"

namespace {
// Shared by all virtual cameras: a higher stamp means enabled later, which settles ties in
// priority.
long long activations = 0;
}

VirtualCamera::VirtualCamera() { CameraSystem::Enter(CameraSystem::VirtualCameras(), this); }
VirtualCamera::~VirtualCamera() { CameraSystem::Leave(CameraSystem::VirtualCameras(), this); }

void VirtualCamera::OnEnabled() { _activatedAt = ++activations; }

CameraPose VirtualCamera::Pose() const {
    CameraPose p;
    p.position = Object().Position() + Vec3(_noise.x, _noise.y, 0);
    p.roll = Object().Euler().z + _noise.z;
    p.fieldOfView = fieldOfView;
    p.orthographicSize = orthographicSize;
    return p;
}

void VirtualCamera::UpdateCamera() {
    if (!IsActive()) return;
    const float dt = Time::deltaTime;
    SceneObject* aim = lookAt ? lookAt.Get() : follow.Get();
    if (aim) {
        SceneObject& o = Object();
        const Vec3 here = o.Position();
        const Vec3 target = aim->Position();
        Vec3 goal{target.x, target.y, here.z};
        float damping = 0;
        const auto* framing = GetComponent<VirtualCameraFraming>();
        if (framing && framing->Enabled()) {
            goal.x -= framing->screenOffset.x;
            goal.y -= framing->screenOffset.y;
            // Depth is measured from the followed object even when `lookAt` steers x and y. A
            // followed z of 0 and a distance of 10 put the camera at z -10.
            const SceneObject* depthFrom = follow ? follow.Get() : aim;
            goal.z = depthFrom->Position().z - framing->cameraDistance;
            damping = framing->damping;
        }
        // Just made active: be there at once rather than sweep in from where it was left.
        const bool fresh = _activatedAt != _followedSince;
        // Exponential easing, so the result does not hang on the frame rate: with damping 0.5, a
        // step of 0.5 s closes about 63% of the gap, and two steps of 0.25 s close the same.
        const float k = fresh || damping <= 0 ? 1.0f : 1.0f - std::exp(-dt / damping);
        o.SetPosition(here + (goal - here) * k);
        _followedSince = _activatedAt;
    }
    auto* noise = GetComponent<VirtualCameraNoise>();
    if (noise && noise->Enabled()) {
        noise->Advance(dt);
        _noise = noise->Offset();
    } else {
        // Cleared so that Pose stops adding the last sample once the noise is switched off.
        _noise = {0, 0, 0};
    }
}

Vec3 VirtualCameraNoise::Offset() const {
    const Vec3 v = _motion.Value();
    return Vec3(v.x * amplitude.x, v.y * amplitude.y, v.z * rollAmplitude) * amplitudeGain;
}

void VirtualCameraNoise::Advance(float seconds) {
    if (!_seeded) {
        // Seeded by the object's name, so cameras differ and a run repeats.
        uint32_t h = 2166136261u;
        for (char c : Object().Name()) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        _motion = CameraNoiseMotion(h);
        _seeded = true;
    }
    _motion.Advance(seconds, frequency * frequencyGain);
}
