/*
 * Moves one circuit piece between its start state and its target state by fading, turning or
 * sliding, in any mix of the three. Triggered flips `isActive` through ActivateChildTransition,
 * which starts the chosen tweens. They all work from the values TakeStartValues stored at
 * creation: angle and position targets are offsets from these, while `targetAlpha` is used as it
 * is. TestTransition and ResetTransitions show and undo the target pose without tweens.
 */
#include "scripting/circuits/TriggerSystemChild.h"

#include "flight/run/PlaySfx.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"

void TriggerSystemChild::Describe(Type<TriggerSystemChild>& type) {
    type.Base<TriggerChild>();
    type.FIELD(_dissapear).FIELD(_rotate).FIELD(_slide).FIELD(_collider).FIELD(graphic).FIELD(StartActive);
    type.FIELD(isActive).FIELD(CanBeTriggerdMultipleTimes).FIELD(isFirstActivation).FIELD(startingAlpha);
    type.FIELD(targetAlpha)
        .FIELD(transitionFadeTime)
        .FIELD(fadeEasing)
        .FIELD(startingAngle)
        .FIELD(targetAngle);
    type.FIELD(transitionTime).FIELD(rotationEasing).FIELD(startingPosition).FIELD(targetPosition);
    type.FIELD(transitionSlideTime).FIELD(slideEasing).FIELD(IsTestingPostion);
    type.ACTION(Triggered)
        .ACTION(ResetObject)
        .ACTION(ActivateChildTransition)
        .ACTION(TransitionDissapear)
        .ACTION(TransitionRotate)
        .ACTION(TransitionSlide)
        .ACTION(SetCollider)
        .ACTION(SetChildActivate)
        .ACTION(SetChildDeActivate)
        .ACTION(SetChildStateInstantly)
        .ACTION(TestTransition)
        .ACTION(ResetTransitions);
}

// Call this only while the piece stands in its start pose, because every later target is worked
// out from these values.
void TriggerSystemChild::TakeStartValues() {
    Vec3 at = Object().LocalPosition();
    startingPosition = {at.x, at.y};
    startingAngle = Object().LocalEuler().z;
    if (graphic) startingAlpha = graphic->color.a;
}

void TriggerSystemChild::OnCreate() {
    // Holds the object that carries the first collider found, not the collider; it can be this
    // very object, which SetCollider treats apart.
    if (Collider2D* c = Object().GetComponentInChildren<Collider2D>()) _collider = &c->Object();
    graphic = Object().GetComponentInChildren<SpriteRenderer>();
    TakeStartValues();
}

void TriggerSystemChild::Triggered() { ActivateChildTransition(!isActive); }

void TriggerSystemChild::ActivateChildTransition(bool isOn) {
    // Makes a one-time piece one-way. With `StartActive` false, the first fire asks for true and
    // passes; the second asks for false, equals the start state and ends here, so the piece stays
    // on.
    if (isOn == StartActive && !CanBeTriggerdMultipleTimes) return;
    // ResetObject sets this flag around its call, so that a reset makes no door sound.
    if (!isFirstActivation) PlaySfx(SFXenums::Switch_DoorOpen);
    isActive = isOn;
    if (_dissapear) TransitionDissapear(isOn);
    if (_rotate) TransitionRotate(isOn);
    if (_slide) TransitionSlide(isOn);
}

void TriggerSystemChild::TransitionDissapear(bool isOn) {
    if (graphic)
        Tween(*graphic).Fade(isOn ? targetAlpha : startingAlpha, transitionFadeTime).Ease(fadeEasing);
    // On means faded, so the collider goes the opposite way: a piece that is on can be passed.
    SetCollider(!isOn);
}

void TriggerSystemChild::TransitionRotate(bool isOn) {
    Vec3 e = Object().LocalEuler();
    // With a start angle of 30 and a target of 90 the piece turns to 120, and back to 30 when
    // switched off.
    float z = isOn ? startingAngle + targetAngle : startingAngle;
    Tween(Object()).LocalRotate({e.x, e.y, z}, transitionTime, TurnMode::AsGiven).Ease(rotationEasing);
}

void TriggerSystemChild::TransitionSlide(bool isOn) {
    // A start of (2, 1) and a target of (0, 3) slide to (2, 4). Only x and y are stored; the local
    // z goes to 0 both ways.
    Vec2 to = isOn ? startingPosition + targetPosition : startingPosition;
    Tween(Object()).LocalMove({to.x, to.y, 0}, transitionSlideTime).Ease(slideEasing);
}

// The parameter hides the member of the same name: here it says whether the collider is on, not
// whether the piece is.
void TriggerSystemChild::SetCollider(bool isActive) {
    if (!_collider) return;
    if (_collider.Get() != &Object()) {
        _collider->SetActive(isActive);
        return;
    }
    // Switching the piece's own object off would hide the piece too: switch its colliders instead.
    for (Collider2D* c : Object().GetComponents<Collider2D>()) c->SetEnabled(isActive);
}

void TriggerSystemChild::ResetObject() {
    isFirstActivation = true;
    // Running tweens are ended first, or they would go on writing over the values set below.
    Tweens::Kill(Object(), true);
    if (graphic) Tweens::Kill(*graphic, true);
    Object().SetLocalPosition({startingPosition.x, startingPosition.y, 0});
    Vec3 e = Object().LocalEuler();
    Object().SetLocalEuler({e.x, e.y, startingAngle});
    if (graphic) graphic->color.a = startingAlpha;
    // Set directly, because for a one-time piece the call below returns before it reaches its own
    // assignment.
    isActive = StartActive;
    ActivateChildTransition(StartActive);
    isFirstActivation = false;
}

void TriggerSystemChild::SetChildActivate() {
    if (_collider) _collider->SetActive(true);
    if (graphic) graphic->Object().SetActive(true);
}

// Switches whole objects off and leaves `isActive` as it was, so the next fire still flips from
// the old state.
void TriggerSystemChild::SetChildDeActivate() {
    if (_collider) _collider->SetActive(false);
    if (graphic) graphic->Object().SetActive(false);
}

// Uses the same timed tweens and the same one-time check as a fire.
void TriggerSystemChild::SetChildStateInstantly(bool isOn) { ActivateChildTransition(isOn); }

void TriggerSystemChild::TestTransition() {
    // A second call would take the moved pose as the start: with start x 2 and target 3 the piece
    // stands at 5, and would then go to 8.
    if (IsTestingPostion) return;
    TakeStartValues();
    isActive = !StartActive;
    if (_dissapear && graphic) graphic->color = Color(1, 1, 1, targetAlpha);
    Vec3 e = Object().LocalEuler();
    if (_rotate) Object().SetLocalEuler({e.x, e.y, startingAngle + targetAngle});
    if (_slide) {
        Vec2 to = startingPosition + targetPosition;
        Object().SetLocalPosition({to.x, to.y, 0});
    }
    IsTestingPostion = true;
}

// Does nothing unless a test pose is showing; it goes back to the start values which that test
// stored.
void TriggerSystemChild::ResetTransitions() {
    if (!IsTestingPostion) return;
    isActive = StartActive;
    if (_dissapear && graphic) graphic->color.a = startingAlpha;
    Vec3 e = Object().LocalEuler();
    if (_rotate) Object().SetLocalEuler({e.x, e.y, startingAngle});
    if (_slide) Object().SetLocalPosition({startingPosition.x, startingPosition.y, 0});
    IsTestingPostion = false;
}
