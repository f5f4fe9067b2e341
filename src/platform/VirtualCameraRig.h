#pragma once
// Virtual cameras: placed shots that the main camera takes on. The live shot is the active virtual
// camera of highest priority (the one made active last among equals); the driver on the main camera
// blends to a new live shot over a time with an ease, and writes the pose to its object and Camera. A
// virtual camera may follow an object (with a framing stage: from a camera distance, with damping),
// look at another, and wobble with a noise stage whose amplitude and frequency gains scale its profile.
// A timeline's camera track (output track 0) binds to the driver and picks the shots while it plays.
//
//   gameCam->priority = 20;  gameCam->follow = &pip;
//   noise->amplitudeGain = 2;  noise->frequencyGain = 1.5f;
#include <string>
#include <vector>

#include "platform/SceneComponent.h"
#include "platform/animation/timeline/TimelinePlayer.h"
#include "platform/render/camera/CameraPose.h"

class VirtualCamera : public SceneComponent {
public:
    static void Describe(Type<VirtualCamera>& type) {
        type.FIELD(priority).FIELD(follow).FIELD(lookAt).FIELD(fieldOfView).FIELD(orthographicSize);
    }
    int priority = 10;
    Ref<SceneObject> follow;  // the object kept in view
    /// Aimed at instead of `follow` across the view; this camera cannot turn, so it centres it.
    Ref<SceneObject> lookAt;
    float fieldOfView = 60;       // degrees, vertical
    float orthographicSize = 60;  // half the view's height, world units

    /// The shot as it stands: the object's place (moved by following), the lens, the noise.
    CameraPose Pose() const;
    /// Order among equal priorities: the later made active wins.
    long long ActivatedAt() const { return _activatedAt; }

    VirtualCamera();
    ~VirtualCamera() override;
    /// For the camera system: follows and moves the noise on.
    void UpdateCamera();

private:
    void OnEnabled() override;
    long long _activatedAt = 0;
    long long _followedSince = -1;
    Vec3 _noise{0};
};

/// Follows from a set distance in front of the target, easing after it.
class VirtualCameraFraming : public SceneComponent {
public:
    static void Describe(Type<VirtualCameraFraming>& type) {
        type.FIELD(cameraDistance).FIELD(screenOffset).FIELD(damping);
    }
    float cameraDistance = 100;  // world units between the camera and its target, along the view axis
    Vec2 screenOffset{0};        // world units the target sits from the view's centre
    float damping = 0.3f;        // seconds to cover most (63%) of the way; 0 keeps up exactly
};

/// A hand-held wobble: `amplitude` world units across and up and `rollAmplitude` degrees, `frequency`
/// cycles a second, each scaled by its gain (1 plays the profile as authored, 0 stills it).
class VirtualCameraNoise : public SceneComponent {
public:
    static void Describe(Type<VirtualCameraNoise>& type) {
        type.FIELD(amplitude).FIELD(rollAmplitude).FIELD(frequency).FIELD(amplitudeGain).FIELD(frequencyGain);
    }
    Vec2 amplitude{0.5f, 0.5f};
    float rollAmplitude = 0;
    float frequency = 0.5f;
    float amplitudeGain = 1;
    float frequencyGain = 1;

    /// The offset now: x, y in world units, z the roll in degrees.
    Vec3 Offset() const;
    /// For the virtual camera.
    void Advance(float seconds);

private:
    CameraNoiseMotion _motion{1};
    bool _seeded = false;
};

/// A blend between two named virtual cameras; "*" stands for any.
struct CameraBlendRule {
    static void Describe(Type<CameraBlendRule>& type) {
        type.FIELD(from).FIELD(to).FIELD(seconds).FIELD(style);
    }
    std::string from = "*", to = "*";
    float seconds = 1;
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
};

/// On the main camera: puts it where the live virtual camera is, blending on changes. A timeline's
/// camera track bound to its object (track 0) picks the shots by virtual camera name while it plays.
class VirtualCameraDriver : public SceneComponent, public TimelineCameraOutput {
public:
    static void Describe(Type<VirtualCameraDriver>& type) {
        type.FIELD(defaultBlend).FIELD(blends).FIELD(live).FIELD(blendProgress);
    }
    CameraBlendRule defaultBlend{"*", "*", 1.0f, CameraBlendStyle::EaseInOut};
    std::vector<CameraBlendRule> blends;  // the first that matches wins
    Ref<VirtualCamera> live;              // state: the shot being blended to or held
    float blendProgress = 1;              // state: 0 to 1 through the blend

    /// The driver on the main camera, or null.
    static VirtualCameraDriver* Main();

    /// The timeline's camera track calls this each frame while it plays a shot: `to` is held, or
    /// blended to from `from` by `weight` (0 all `from`, 1 all `to`). A shot holds for the next
    /// update of the cameras only, so priorities rule again once the track stops calling.
    void SetShot(Ref<VirtualCamera> from, Ref<VirtualCamera> to, float weight);
    /// The camera track's call: the virtual cameras by their objects' names (an active one first).
    /// A name no virtual camera has is logged once as a fault.
    void ShowShot(const std::string& camera, const std::string& previous, float blend) override;
    static VirtualCamera* FindCamera(const std::string& name);
    /// The pose written to the main camera last.
    const CameraPose& Pose() const { return _pose; }

    VirtualCameraDriver();
    ~VirtualCameraDriver() override;
    /// For the camera system.
    void UpdateDriver();

private:
    VirtualCamera* Choose() const;
    const CameraBlendRule& RuleFor(const VirtualCamera* from, const VirtualCamera* to) const;
    void Apply(const CameraPose& pose);

    CameraPose _pose, _blendStart;
    CameraBlendRule _rule;
    bool _hasPose = false;
    Ref<VirtualCamera> _shotFrom, _shotTo;
    float _shotWeight = 1;
    bool _shotSet = false;  // since the last update
};
