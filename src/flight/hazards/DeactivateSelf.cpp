/*
 * Ends an object's release by timer, by explicit stop or on leaving the parent collider. All three
 * meet in DeactivateObject, which restores the position before switching the object off.
 */
#include "flight/hazards/DeactivateSelf.h"

#include "platform/Collider2D.h"
#include "platform/SceneObject.h"

void DeactivateSelf::Describe(Type<DeactivateSelf>& type) {
    type.FIELD(_ParentCollider).FIELD(_ResetPos);
    type.ACTION(Start_DeactivateAfterTime).ACTION(Stoproutine).ACTION(DeactivateObject);
}

void DeactivateSelf::SetData(Collider2D* _parentCollider, Vec3 _resetPos) {
    _ParentCollider = _parentCollider;
    _ResetPos = _resetPos;
}

void DeactivateSelf::Start_DeactivateAfterTime(float _t) { Restart(_DeactivateAfterT, DeactivateAfter(_t)); }

ResumableRoutine DeactivateSelf::DeactivateAfter(float seconds) {
    co_await Seconds(seconds);
    // Cleared before the object goes off, so no handle to a finished timer is carried into the
    // next release.
    _DeactivateAfterT = {};
    DeactivateObject();
}

void DeactivateSelf::Stoproutine() {
    StopRoutine(_DeactivateAfterT);
    _DeactivateAfterT = {};
    DeactivateObject();
}

void DeactivateSelf::DeactivateObject() {
    SetPosition(_ResetPos);
    // Switching the object off also ends a running timer.
    Object().SetActive(false);
}

void DeactivateSelf::OnOverlapEnd(Collider2D& other) {
    // Compared by identity, so leaving some other collider changes nothing.
    if (_ParentCollider && _ParentCollider.Get() == &other) DeactivateObject();
}
