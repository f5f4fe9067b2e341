/*
 * Spreads one dash over several callbacks that share timeStart, isOn and _isAvailable.
 * StartSpecial spends the availability and gives the impulse, UpdateSpecial moves timeStart on and
 * ends the dash, and OnPhysicsStep pushes for as long as the dash is unavailable, even after isOn
 * has gone false. OnFrame counts the pause only once isOn is false, so EndSpecial has to come
 * before a new dash can be had.
 */
#include "flight/moves/Special_SpeedBoost.h"

#include <glm/common.hpp>

#include "flight/pip/FlightControlled.h"
#include "flight/run/PlaySfx.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void Special_SpeedBoost::Describe(Type<Special_SpeedBoost>& type) {
    type.Base<ISpecial>();
    type.FIELD(isOn).FIELD(flightControlled).FIELD(PulsePower).FIELD(PulseDuration).FIELD(InvincibleDuration);
    type.FIELD(timeStart).FIELD(ChargeTime).FIELD(specialDescription).FIELD(DragFallofTime);
    type.FIELD(BoostDivideDragBy).FIELD(_dragFallofTimer).FIELD(takeForceControl).FIELD(_isAvailable);
    type.FIELD(BoostPauseDuration).FIELD(_pauseTimer);
    type.ACTION(UpdateSpecial).ACTION(EndSpecial);
}

namespace {
Vec2 SwipeDirection(const FlightControlled& pip) {
    // Without an input the direction is zero and the dash gives no push. OnPhysicsStep asks again
    // at each step, so the fading push follows the direction held at that moment, while the
    // impulse keeps the one read at the start.
    return pip.pipInput ? Vec2(pip.pipInput->TargetSwipeDirection) : Vec2(0);
}
}  // namespace

void Special_SpeedBoost::StartSpecial(FlightControlled& pip) {
    if (!_isAvailable) return;
    _isAvailable = false;
    flightControlled = &pip;
    isOn = true;
    timeStart = 0;
    PlaySfx(SFXenums::Dash);
    const Vec2 direction = SwipeDirection(pip);
    if (pip.flightAnimations) pip.flightAnimations->StartBoostAnimation(direction);
    const FlightSettings* tuning = pip.flightSettings;
    // The availability is already spent here: without tuning or a body the dash still sounds,
    // animates and runs its time, but moves nothing.
    if (!tuning || !pip.RB2d) return;
    pip.RB2d->SetLinearDrag(tuning->p_LinearDrag / BoostDivideDragBy);
    _dragFallofTimer = DragFallofTime;
    pip.RB2d->AddForce(direction * tuning->b_Speed, ForceMode2D::Impulse);
}

void Special_SpeedBoost::OnPhysicsStep() {
    // Whatever the run or the flight state: the push lasts until the dash is available again.
    FlightControlled* pip = flightControlled.Get();
    const FlightSettings* tuning = pip ? pip->flightSettings : nullptr;
    if (!pip || !pip->RB2d || !tuning) return;
    if (!_isAvailable && timeStart < PulseDuration)
        pip->RB2d->AddForce(SwipeDirection(*pip) * tuning->b_Speed * (PulseDuration - timeStart));
    if (_dragFallofTimer > 0) {
        pip->RB2d->SetLinearDrag(
            glm::mix(tuning->p_LinearDrag / BoostDivideDragBy, tuning->p_LinearDrag, _dragFallofTimer));
        _dragFallofTimer -= Time::fixedDeltaTime;
    }
}

void Special_SpeedBoost::OnFrame() {
    if (isOn) return;
    // It also runs on while a dash is available, which does no harm because EndSpecial sets it to
    // zero before the next pause is measured.
    _pauseTimer += Time::deltaTime;
    if (_pauseTimer >= BoostPauseDuration && !_isAvailable) _isAvailable = true;
}

void Special_SpeedBoost::UpdateSpecial() {
    if (timeStart < PulseDuration) timeStart += Time::fixedDeltaTime;
    // Ends at half the pulse; the push itself goes on with the factor it has reached.
    if (2 * timeStart > PulseDuration) EndSpecial();
}

void Special_SpeedBoost::EndSpecial() {
    isOn = false;
    if (FlightControlled* pip = flightControlled.Get(); pip && pip->flightAnimations)
        pip->flightAnimations->SetAnimation(FlightAnimations::FlightAnimation::fly, 0);
    _pauseTimer = 0;
}

void Special_SpeedBoost::OnOverlapBegin(Collider2D& other) {
    // Breakables carry a trigger a little beyond their solid body, so they break before the pip
    // touches them and it flies on through.
    if (isOn && other.HasTag("Obstacle_Breakable")) other.Object().SendMessage("Break");
}
