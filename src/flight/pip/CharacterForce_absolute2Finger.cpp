/*
 * Builds one force per physics step and hands it to the body. AddForce takes thrust or fall force,
 * turns its x by the facing, adds the force from the environment rays, brakes above the speed cap
 * and then adds what is left of a strong bounce. The order matters, because each stage changes
 * only what was summed before it. BounceForce just starts the timer and stores the push; AddForce
 * fades and ends both.
 */
#include "flight/pip/CharacterForce_absolute2Finger.h"

#include <algorithm>

#include "flight/pip/FlightControlled.h"
#include "platform/Time.h"

namespace {
constexpr float kRampTime = 0.33f;     // seconds of a press the thrust ramps over
constexpr float kStrongBounce = 5000;  // a push from this size on keeps pushing
constexpr float kSlideRayReach = 15;   // units below the pip that count as sliding ground
constexpr float kMinSlideSpeed = 5;    // units/s
constexpr float kCushionSpeed = 35;    // units/s of full ray force when flying
constexpr float kSlideSpeed = 85;      // units/s of full ray force when sliding

// Zero matches neither sign, so an axis without motion, or one the ray does not point along, gives
// no ray force.
bool SameSign(float a, float b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }
}  // namespace

void CharacterForce_absolute2Finger::OnCreate() {
    flightControl = GetComponent<FlightControlled>();
    characterSpecial = GetComponent<ISpecial>();
    RB2d = GetComponent<Rigidbody2D>();
}

bool CharacterForce_absolute2Finger::SpecialOn() const {
    return characterSpecial && characterSpecial->IsOn();
}

// The x part is unsigned here; AddForce turns it by the facing. Like the other force helpers, this
// needs flightControl set, which AddForce checks before calling them.
Vec2 CharacterForce_absolute2Finger::AddAbsoluteForce() const {
    const FlightSettings* s = flightControl->flightSettings;
    return s ? Vec2(s->s_inputforce_X, s->s_inputforce_Y) : Vec2(0);
}

Vec2 CharacterForce_absolute2Finger::AddFallForce() {
    const FlightSettings* s = flightControl->flightSettings;
    if (!s) return Vec2(0);
    Vec2 v = RB2d->Velocity();
    // A curve time of 0 would divide by zero, so the curve is then read at its start.
    float t = s->p_DropSpeedCurveTime != 0
                  ? flightControl->pipInput->Input_NoPressTime() / s->p_DropSpeedCurveTime
                  : 0.0f;
    // The squared speed comes on top of the curve: at 10 units/s it adds 100 to the downward
    // force.
    float g = s->p_DropSpeed * s->p_DropSpeedCurve.Evaluate(t) + glm::dot(v, v);
    if (SpecialOn()) g /= 3;
    return {0, -g};
}

// Averages the rays that hit, each counted only on the axes where the pip moves the same way as
// the ray, then turns the result against the motion. For a heading of (0.6, -0.8), one ray (1, -1)
// of weight 0.5 and an input force x of 100, the sum is (0.3, -0.4) and the untouched result (-30,
// 40). While touched it is twice that.
Vec2 CharacterForce_absolute2Finger::AddAntiCollisionForce() {
    returnAntiCollisionForceVector = Vec2(0);
    const FlightSettings* s = flightControl->flightSettings;
    float sx = s ? s->s_inputforce_X : 0;
    float m = flightControl->IsTouched() ? -2 * sx : -sx;
    Vec2 v = RB2d->Velocity();
    Vec2 n = glm::dot(v, v) > 0 ? glm::normalize(v) : Vec2(0);
    int k = 0;
    for (RayInformation& ray : flightControl->environmentRaycaster->GetRaysInformation()) {
        if (!ray.hasHit) continue;
        float w = AntiCollisionVectorCurve.Evaluate(ray.GetInverseDistancePercentage());
        Vec2 d = ray.direction * w;
        float x = SameSign(d.x, n.x) ? d.x * std::abs(n.x) : 0.0f;
        float y = SameSign(d.y, n.y) ? d.y * std::abs(n.y) : 0.0f;
        returnAntiCollisionForceVector += Vec2(x, y);
        // A hit counts in the average even if it added nothing, so rays pointing away from the
        // motion weaken the result.
        ++k;
    }
    if (k == 0) return Vec2(0);
    returnAntiCollisionForceVector /= static_cast<float>(k);
    return returnAntiCollisionForceVector * m;
}

// Needs a near hit straight down and one on a lower diagonal in the same step, so a single ray
// brushing something is no slide. Directions are compared exactly: the diagonals must be stored as
// (-1, -1) and (1, -1), not normalised.
bool CharacterForce_absolute2Finger::IsSliding() const {
    if (glm::length(RB2d->Velocity()) < kMinSlideSpeed) return false;
    bool down = false, diagonal = false;
    for (const RayInformation& ray : flightControl->environmentRaycaster->GetRaysInformation()) {
        if (!ray.hasHit || ray.raycastHit.distance >= kSlideRayReach) continue;
        if (ray.direction == Vec2(0, -1)) down = true;
        if (ray.direction == Vec2(-1, -1) || ray.direction == Vec2(1, -1)) diagonal = true;
    }
    return down && diagonal;
}

void CharacterForce_absolute2Finger::AddForce() {
    if (!flightControl || !RB2d || !flightControl->pipInput || !flightControl->environmentRaycaster) return;
    FlightControlled& pip = *flightControl;
    const FlightSettings* s = pip.flightSettings;
    if (!s) return;
    PipInput& input = *pip.pipInput;
    const float dt = Time::deltaTime;
    const Vec2 v = RB2d->Velocity();
    const float intensity = s->f_absoluteForceIntensity;
    const bool twoSided = input.IsTouchLeftAndRight();
    const bool pressDown = twoSided && doubleTouchForceDown;

    Vec2 f(0);
    // A landed pip gets neither thrust nor fall force; the later stages still run.
    if (pip.flightState != FlightControlled::Flight_States::Landed) {
        if (pip.IsTouched() && pip.currentEnergy > 0) {
            if (twoSided)
                f += Vec2(0, doubleTouchForceDown ? -2.25f * s->s_inputforce_Y * intensity
                                                  : 1.5f * s->s_inputforce_Y * intensity);
            else
                f += AddAbsoluteForce() * intensity;
            // The factor 3 stretches the ramp time over the curve: 0.2 s into a press reads it at
            // 0.6, and 0.33 s at 0.99.
            if (input.Input_PressTime() < kRampTime) f *= ForceIncrease.Evaluate(input.Input_PressTime() * 3);
        } else {
            Vec2 g = AddFallForce();
            // A strong bounce holds the fall force back so that the push can carry: none at timer
            // 1, 0.6 of it at 0.2, and the full force once the timer has run out.
            f += _bounceTimer > 0 ? g * ((1 - _bounceTimer) * 0.75f) : g;
        }
    }
    // Has to come before the ray forces, which are already in world directions and would be
    // mirrored wrongly for a pip facing left.
    f.x *= pip.characterDirection.x;
    currentSpeed = glm::length(v);

    if (IsSliding()) {
        float a =
            AntiCollisionForceVelocityMultiplyer.Evaluate(std::clamp(currentSpeed / kSlideSpeed, 0.0f, 1.0f));
        // The minus turns the cushion round, so a sliding pip is pulled onto the ground instead of
        // pushed off it.
        Vec2 ray = -a * AddAntiCollisionForce();
        ray.y += ray.y * std::clamp(4 * dt, 1.0f, 3.0f);
        // The two-sided thrust already presses the pip down, so the rays add nothing vertical.
        if (pressDown) ray.y = 0;
        f += ray;
        pip.ProtectedPickups = true;
        // A two-sided push down outside a slide enters neither branch: it gets no cushion, and
        // both flags keep their last values.
        ISSLIDING = true;
    } else if (!pressDown) {
        float a = AntiCollisionForceVelocityMultiplyer.Evaluate(
            std::clamp(currentSpeed / kCushionSpeed, 0.0f, 1.0f));
        f += a * AddAntiCollisionForce();
        pip.ProtectedPickups = false;
        ISSLIDING = false;
    }

    const float vmax = s->f_MaxVelocity;
    if (currentSpeed > vmax && currentSpeed > 0) {
        breakSpeed = currentSpeed - vmax;
        normalisedVelocity = v / currentSpeed;
        brakeVelocity = normalisedVelocity * breakSpeed;
        // With a cap of 80 and a speed of 100, r is 0.8: the force so far shrinks to 0.8 of
        // itself, and a brake of 20 / 0.8 = 25 works against the motion.
        float r = vmax / currentSpeed;
        // r is 0 only for a cap of 0; then the brake alone is meant, not a division by zero.
        f = r > 0 ? f * r - brakeVelocity / r : -brakeVelocity;
    }

    // Added after the brake, so the speed cap does not scale the bounce down. The curve is read at
    // the elapsed part, from 0 upwards as the timer falls.
    if (_bounceTimer > 0) {
        f += _bounceForce * _bounceforceFalloff.Evaluate(1 - _bounceTimer);
        _bounceTimer -= dt;
    } else {
        _bounceForce = Vec2(0);
    }

    AbsoluteForce = f;
    RB2d->AddForce(f);

    // Set anew each step, so the drag returns to the full value once the ground ray no longer
    // hits. With a drag of 0.8 and a closeness of 0.6, the factor stays within 0.4 to 0.8 and the
    // drag becomes 0.48.
    float drag = s->p_LinearDrag;
    RayInformation* ground = pip.environmentRaycaster->groundRay;
    if (ground && ground->hasHit) {
        float c = ground->GetInverseDistancePercentage();
        if (c < 1)
            drag = s->p_LinearDrag *
                   std::clamp(c, 0.5f * s->p_LinearDrag, std::max(s->p_LinearDrag, 0.5f * s->p_LinearDrag));
    }
    RB2d->SetLinearDrag(drag);
}

void CharacterForce_absolute2Finger::BounceForce(Vec2 force) {
    if (RB2d) RB2d->AddForce(force * 0.5f, ForceMode2D::Impulse);
    if (glm::length(force) < kStrongBounce) return;
    // A bounce still running is first cut to its present strength; otherwise restarting the timer
    // would bring it back at full force beside the new one.
    if (_bounceForce != Vec2(0)) _bounceForce = _bounceForce * _bounceforceFalloff.Evaluate(1 - _bounceTimer);
    _bounceForce += force;
    _bounceTimer = 1;
}

// Acts only when the facing differs from the last one applied, and only for exactly (1, 0) or (-1,
// 0). previousDirection starts as right, so the model is expected to be authored facing right.
void CharacterForce_absolute2Finger::FlipDirection() {
    if (!flightControl) return;
    const Vec2 right(1, 0), left(-1, 0);
    SceneObject* model = flightControl->Model.Get();
    if (flightControl->characterDirection == right && previousDirection != right) {
        previousDirection = right;
        if (model) model->SetLocalScale({1, 1, 1});
    } else if (flightControl->characterDirection == left && previousDirection != left) {
        previousDirection = left;
        if (model) model->SetLocalScale({-1, 1, 1});
    }
}
