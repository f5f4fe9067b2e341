/*
 * Turns animation requests into clips on the rig's main track and blends still ground and wall
 * poses over them. A request passes SetAnimation's refusal test, records the new current animation
 * and usually switches the clip; some requests just record themselves or open the refusal window.
 * OnFrame then sets the overlay weights from the rays, facing and energy that the pip hands in
 * beforehand. The useBlend flag set by a request decides whether those overlays follow the rays or
 * fade out. Init has to run again after the rig is started over, because it drops the entries
 * whose clips have gone.
 */
#include "flight/pip/FlightAnimations.h"

#include <algorithm>

#include "platform/Time.h"

namespace {
constexpr int kMainTrack = 0;
constexpr int kGroundTrack = 1;
constexpr int kWallTrack = 2;
constexpr int kCarryTrack = 3;
constexpr float kHooverWeight = 0.1f;   // ground-pose weight above which the no-power clip hovers
constexpr float kSlideDistance = 0.2f;  // share of the side ray under which an empty pip slides
constexpr float kWallBlendSpeed = 1;    // weight per second
constexpr float kFadeSpeed = 3;         // weight per second
}  // namespace

void FlightAnimations::Describe(Type<FlightAnimations>& type) {
    type.FIELD(rigAnimation).FIELD(_holdItem).FIELD(startFlute).FIELD(endFlute).FIELD(_lockedAnimation);
    type.FIELD(_enterScreenAnimationName).FIELD(_leaveGameAnimationName).FIELD(_waitAnimationName);
    type.FIELD(_takeoffAnimationName).FIELD(_flyAnimationName).FIELD(_flyAnimationNoPowerName);
    type.FIELD(_specialAnimationName).FIELD(_boostUp).FIELD(_boostUpSide).FIELD(_boostSide);
    type.FIELD(_boostDownSide).FIELD(_boostDown).FIELD(_crashAnimationName).FIELD(_boostAnimationName);
    type.FIELD(_wallHitAnimationName).FIELD(_holdItemAnimationName).FIELD(_electrocutedAnimationName);
    type.FIELD(_wallHit).FIELD(_wallHitNoEnergy).FIELD(_wallSlideNoEnergy).FIELD(_fallHoover);
    type.FIELD(hasEnergy).FIELD(_lastEnergy).FIELD(_currentAnimation).FIELD(isFluteOn);
    type.FIELD(preventAnimationChangeTime).FIELD(landAnimation).FIELD(LandAnimationBlend);
    type.FIELD(WallAnimationBlend).FIELD(animationBlendSpeedMultiplyer).FIELD(activeAnimation);
    type.FIELD(direction).FIELD(animationstate).FIELD(rigRenderer).FIELD(useTimeForAnimation);
    type.FIELD(isLooping).FIELD(_animationName).FIELD(useBlend).FIELD(_useWallSlide).FIELD(_flipTime);
    type.ACTION(Init).ACTION(SetAnimation).ACTION(StartBoostAnimation).ACTION(HoldItem).ACTION(Flip);
}

void FlightAnimations::OnCreate() {
    Bind();
    rigRenderer = GetComponent<RigRenderer>();
}

void FlightAnimations::Bind() { rigAnimation = GetComponent<RigAnimation>(); }

// Null both without a rig component and with a rig that has no data yet, so callers need one test
// before touching tracks.
SkeletalRig* FlightAnimations::Rig() {
    if (!rigAnimation) return nullptr;
    SkeletalRig& rig = rigAnimation->Rig();
    return rig.HasData() ? &rig : nullptr;
}

void FlightAnimations::SetFlip(bool flip) {
    if (SkeletalRig* rig = Rig()) rig->SetFlipX(flip);
}

void FlightAnimations::Init() {
    Bind();
    activeAnimation = landAnimation;
    SkeletalRig* rig = Rig();
    if (!rig) return;
    // A rig started over for a new level has dropped its tracks; entries kept from before would make
    // the blends write to clips that are gone, and the ground and wall poses would never show again.
    for (std::optional<RigPlayback>* entry : {&Blend_entry, &BlendWall_entry, &Hold_entry})
        if (*entry && !(*entry)->Alive()) entry->reset();
    // A main clip that is already running is left alone, so a repeated Init does not restart it;
    // its weight and speed are still put back to 1.
    if (!rig->Player().Current(kMainTrack)) _activeTrack = rig->Play(kMainTrack, landAnimation, true);
    RigPlayback main = rig->Player().Current(kMainTrack);
    main.SetWeight(1);
    main.SetTimeScale(1);
}

// The name and loop flag are recorded even when the rig lacks the clip; in that case the clip
// already playing goes on. Clearing the ground track leaves Blend_entry filled, so OnFrame lays no
// new ground pose until Init has reset the entry.
void FlightAnimations::SetMainClip(const std::string& clip, bool loop, bool clearBlend, float delay) {
    _animationName = clip;
    isLooping = loop;
    useTimeForAnimation = true;
    SkeletalRig* rig = Rig();
    if (clearBlend && rig) rig->Player().Clear(kGroundTrack);
    if (!rig || !rig->FindClip(clip)) return;
    _activeTrack = rig->Play(kMainTrack, clip, loop);
    _activeTrack.SetDelay(delay);
}

void FlightAnimations::SetAnimation(FlightAnimation animation, float delay) {
    using A = FlightAnimation;
    if (animation == _currentAnimation || preventAnimationChangeTime > 0) return;
    _currentAnimation = animation;
    switch (animation) {
        case A::locked:
            SetMainClip(_lockedAnimation, true, false);
            break;
        case A::enterScreen:
            SetMainClip(_enterScreenAnimationName, false, false);
            break;
        case A::wait:
            SetMainClip(_waitAnimationName, true, false, delay);
            useBlend = false;
            // Waiting cuts both poses at once instead of letting OnFrame fade them.
            if (Blend_entry) Blend_entry->SetWeight(0);
            if (BlendWall_entry) BlendWall_entry->SetWeight(0);
            break;
        // These become the current animation without touching the main track, so the previous clip
        // keeps playing.
        case A::takeoff:
        case A::crash:
            break;
        case A::fly:
            useBlend = true;
            SetMainClip(_flyAnimationName, true, false);
            break;
        case A::special:
            preventAnimationChangeTime = kRefusalTime;
            break;
        case A::flyNoPower: {
            useBlend = true;
            // The choice is made once, on entry, from the ground weight the last blended frame
            // left. A weight of 0.3 picks _fallHoover and 0.05 the ordinary no-power clip; repeats
            // of the request are refused, so the clip does not change as the height does.
            bool groundNear = Blend_entry && Blend_entry->Weight() > kHooverWeight;
            SetMainClip(groundNear ? _fallHoover : _flyAnimationNoPowerName, true, false);
            break;
        }
        case A::exitGame:
            SetMainClip(_leaveGameAnimationName, false, true);
            break;
        case A::electrocuted:
            useBlend = false;
            SetMainClip(_electrocutedAnimationName, true, false);
            break;
    }
}

void FlightAnimations::StartBoostAnimation(Vec2 boostDirection) {
    float y = boostDirection.y;
    const std::string& clip = y >= 0.8f    ? _boostUp
                              : y >= 0.6f  ? _boostUpSide
                              : y >= -0.2f ? _boostSide
                              : y > -0.8f  ? _boostDownSide
                                           : _boostDown;
    SetMainClip(clip, true, false);
    // The window opens on the first dash and is not renewed by a dash while special is still
    // current, so a row of dashes cannot stretch it.
    if (_currentAnimation != FlightAnimation::special && preventAnimationChangeTime <= 0) {
        _currentAnimation = FlightAnimation::special;
        preventAnimationChangeTime = kRefusalTime;
    }
}

void FlightAnimations::HoldItem(bool on) {
    SkeletalRig* rig = Rig();
    if (on) {
        if (!rig) return;
        Hold_entry = rig->Play(kCarryTrack, _holdItemAnimationName, true);
        Hold_entry->SetWeight(1);
    } else if (Hold_entry) {
        // The carry clip stays on its track at weight 0; the next pick-up plays it afresh.
        Hold_entry->SetWeight(0);
    }
}

void FlightAnimations::Flip(bool left) { SetFlip(left); }

void FlightAnimations::Fade(std::optional<RigPlayback>& entry, float by) {
    if (entry) entry->SetWeight(std::max(0.0f, entry->Weight() - by));
}

void FlightAnimations::OnFrame() {
    const float dt = Time::deltaTime;
    SkeletalRig* rig = Rig();
    auto frozenPose = [&](const std::string& clip, int track) {
        RigPlayback entry = rig->Play(track, clip, true);
        entry.SetWeight(0);
        entry.SetTimeScale(0);
        return entry;
    };
    // The overlays are made at weight 0 and time scale 0, so they stand still and unseen until a
    // weight is set below. An empty clip name is tried again next frame.
    if (rig) {
        if (!Blend_entry && !landAnimation.empty()) Blend_entry = frozenPose(landAnimation, kGroundTrack);
        if (!BlendWall_entry && !_wallHit.empty()) BlendWall_entry = frozenPose(_wallHit, kWallTrack);
        rig->Player().Current(kMainTrack).SetWeight(1);
    }

    if (preventAnimationChangeTime > 0) {
        preventAnimationChangeTime -= dt;
        return;
    }
    // _lastEnergy was not updated during the window, so energy gained or lost in that time still
    // shows as a change here.
    preventAnimationChangeTime = 0;

    bool groundPosed = false;
    if (useBlend) {
        _activeRay = direction.x < 0 ? _leftRay : _rightRay;
        // The ground wins over the wall. Its weight follows the curve directly, without easing,
        // while the wall pose fades further down.
        if (_groundRay && _groundRay->hasHit && Blend_entry) {
            Blend_entry->SetWeight(LandAnimationBlend.Evaluate(_groundRay->GetInverseDistancePercentage()));
            SetFlip(false);
            groundPosed = true;
        } else if (_activeRay && _activeRay->hasHit) {
            float share = _activeRay->GetDistancePercentage();
            // A running slide ends when the wall is farther than a 0.2 share or energy is back;
            // without a slide, the pose is replayed just when energy differs from the last blended
            // frame. At exactly 0.2 a slide neither starts nor ends.
            bool restart = _useWallSlide ? (share > kSlideDistance || hasEnergy || _lastEnergy)
                                         : hasEnergy != _lastEnergy;
            if (restart) {
                SetFlip(false);
                if (rig)
                    BlendWall_entry = rig->Play(kWallTrack, hasEnergy ? _wallHit : _wallHitNoEnergy, true);
                _useWallSlide = false;
            }
            // When energy runs out at a share of 0.1, the block above plays _wallHitNoEnergy and
            // this one replaces it with the slide in the same frame. _useWallSlide then keeps the
            // unlooped clip from being started over every frame.
            if (!hasEnergy && !_useWallSlide && share < kSlideDistance) {
                if (rig) BlendWall_entry = rig->Play(kWallTrack, _wallSlideNoEnergy, false);
                _useWallSlide = true;
                SetFlip(true);  // the pip turns its back to the wall
            }
            if (BlendWall_entry) {
                // The weight walks towards the target at a fixed rate and is not snapped to it, so
                // it settles within one frame's step: at 0.02 s a frame, a rise of 0.5 takes 25
                // frames.
                float target = WallAnimationBlend.Evaluate(_activeRay->GetInverseDistancePercentage());
                float weight = BlendWall_entry->Weight();
                BlendWall_entry->SetWeight(target >= weight ? weight + dt * kWallBlendSpeed
                                                            : weight - dt * kWallBlendSpeed);
            }
            _lastEnergy = hasEnergy;
            return;
        } else {
            _useWallSlide = false;
            SetFlip(false);
        }
    }

    // Reached when no wall pose was driven this frame. Under a ground pose the wall pose loses 3
    // per second; otherwise it is faded twice and loses 6, so a weight of 0.6 is gone in 0.2 s or
    // 0.1 s.
    Fade(BlendWall_entry, dt * kFadeSpeed);
    if (!groundPosed) {
        Fade(Blend_entry, dt * kFadeSpeed);
        Fade(BlendWall_entry, dt * kFadeSpeed);
    }
    _lastEnergy = hasEnergy;
}
