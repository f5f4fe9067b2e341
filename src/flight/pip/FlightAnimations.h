#pragma once
// The pip's animation driver. Other code asks for one of the named animations; the driver plays its
// clip on the rig's main track and, while the pip flies, lays two frozen poses over it by the distance
// to the ground and to the wall ahead, and a carry pose while the pip holds a quest item.
//
// Tracks: 0 main clip, 1 ground pose, 2 wall pose or wall slide, 3 carry.
#include <optional>
#include <string>

#include "flight/pip/RayInformation.h"
#include "platform/Curve.h"
#include "platform/Enum.h"
#include "platform/SceneComponent.h"
#include "platform/SkeletalRig.h"

class FlightAnimations : public SceneComponent {
public:
    MEMBER_ENUM(FlightAnimation, locked, enterScreen, wait, takeoff, fly, special, crash, flyNoPower,
                exitGame, electrocuted)

    static void Describe(Type<FlightAnimations>& type);

    /// (Re)binds the rig and starts the base clip when track 0 is still empty.
    void Init();
    /// Refused while a refusal window runs and when `animation` is the current one, so per-frame
    /// requests switch clips only on change. `delay` (seconds) is used by wait only.
    void SetAnimation(FlightAnimation animation, float delay);
    /// The dash clip of the speed boost, chosen by the direction's y; bypasses the refusal.
    void StartBoostAnimation(Vec2 boostDirection);
    void HoldItem(bool on);
    void Flip(bool left);

    RayInformation* GroundRay() const { return _groundRay; }
    void SetGroundRay(RayInformation* ray) { _groundRay = ray; }
    RayInformation* LeftRay() const { return _leftRay; }
    void SetLeftRay(RayInformation* ray) { _leftRay = ray; }
    RayInformation* RightRay() const { return _rightRay; }
    void SetRightRay(RayInformation* ray) { _rightRay = ray; }
    RayInformation* TopRay() const { return _topRay; }
    void SetTopRay(RayInformation* ray) { _topRay = ray; }

    /// Seconds of refusal after a special request or a dash clip.
    static constexpr float kRefusalTime = 0.5f;

    Ref<RigAnimation> rigAnimation;
    bool _holdItem = false;  // not read
    std::string startFlute = "startFlute";
    std::string endFlute = "endFlute";
    std::string _lockedAnimation;
    std::string _enterScreenAnimationName;
    std::string _leaveGameAnimationName;
    std::string _waitAnimationName;
    std::string _takeoffAnimationName;  // not read
    std::string _flyAnimationName;
    std::string _flyAnimationNoPowerName;  // flyNoPower far from the ground
    std::string _specialAnimationName;     // not read
    std::string _boostUp, _boostUpSide, _boostSide, _boostDownSide, _boostDown;
    std::string _crashAnimationName, _boostAnimationName, _wallHitAnimationName;  // not read
    std::string _holdItemAnimationName;
    std::string _electrocutedAnimationName;
    std::string _wallHit;            // wall pose with energy
    std::string _wallHitNoEnergy;    // wall pose without energy
    std::string _wallSlideNoEnergy;  // played once
    std::string _fallHoover;         // flyNoPower near the ground
    /// Written by the pip each physics step in flight: touched with energy left.
    bool hasEnergy = false;
    bool _lastEnergy = false;
    /// Starts at locked, so a first request for locked is refused.
    FlightAnimation _currentAnimation = FlightAnimation::locked;
    bool isFluteOn = false;                // not read
    float preventAnimationChangeTime = 0;  // seconds; requests refused and blends frozen while > 0
    /// Ground pose (track 1), and the first clip of track 0.
    std::string landAnimation;
    Curve LandAnimationBlend;                 // ground closeness 0..1 to ground-pose weight
    Curve WallAnimationBlend;                 // wall closeness 0..1 to wall-pose target weight
    float animationBlendSpeedMultiplyer = 1;  // not read
    std::string activeAnimation;
    /// The pip's facing, written by the pip each physics step.
    Vec2 direction{1, 0};
    FlightAnimation animationstate = FlightAnimation::locked;  // not read
    Ref<RigRenderer> rigRenderer;
    bool useTimeForAnimation = false;
    bool isLooping = false;
    std::string _animationName;
    bool useBlend = false;
    bool _useWallSlide = false;
    float _flipTime = 0;  // not read

    // Track entries, made lazily; once made they count as present even after their clip has gone.
    std::optional<RigPlayback> Blend_entry;
    std::optional<RigPlayback> BlendWall_entry;
    std::optional<RigPlayback> Hold_entry;
    RigPlayback _activeTrack;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Bind();
    SkeletalRig* Rig();
    void SetMainClip(const std::string& clip, bool loop, bool clearBlend, float delay = 0);
    void SetFlip(bool flip);
    static void Fade(std::optional<RigPlayback>& entry, float by);

    RayInformation* _groundRay = nullptr;
    RayInformation* _leftRay = nullptr;
    RayInformation* _rightRay = nullptr;
    RayInformation* _topRay = nullptr;
    RayInformation* _activeRay = nullptr;
};
