/*
 * Stores a piece's pose at creation and puts it back on request. ActivateObject holds the body or
 * lets it go and can schedule ResetObject; ResetObject restores the stored pose and may call
 * ActivateObject again. The two form a cycle when setActiveAtStart is set and ResetAfteTime is
 * above 0.
 */
#include "scripting/reset/ResetableObject.h"

#include "platform/SceneObject.h"

void ResetableObject::Describe(Type<ResetableObject>& type) {
    type.FIELD(_startPosition).FIELD(_rbd).FIELD(ResetAfteTime).FIELD(setActiveAtStart);
    type.ACTION(ResetObject).ACTION(ActivateObject).ACTION(RotateObject).ACTION(DelayEnable);
}

void ResetableObject::OnCreate() {
    _rbd = GetComponent<Rigidbody2D>();
    _startPosition = Position();
    _startEuler = Object().Euler();
}

void ResetableObject::OnStart() {
    if (setActiveAtStart) ActivateObject(false, true);
}

void ResetableObject::ActivateObject(bool _isKinemetic, bool _isActivated) {
    // The return depends on _isActivated alone, not on _isKinemetic, so a held piece can be
    // scheduled too.
    if (_isActivated && ResetAfteTime > 0) CallLater("ResetObject", ResetAfteTime);
    Rigidbody2D& body = *_rbd;  // a piece without a body is a content fault
    body.SetKinematic(_isKinemetic);
    if (_isKinemetic) {
        body.SetVelocity(Vec2(0));
        body.SetAngularVelocity(0);
    }
}

void ResetableObject::RotateObject(float _force) {
    Rigidbody2D& body = *_rbd;
    body.AddTorque(kTumbleTorque, ForceMode2D::Impulse);
    body.AddForce(Vec2(Object().Up()) * _force, ForceMode2D::Force);
}

void ResetableObject::ResetObject() {
    Rigidbody2D& body = *_rbd;
    body.SetKinematic(true);
    body.SetVelocity(Vec2(0));
    body.SetAngularVelocity(0);
    // A tumbled piece stands as it stood, not as it came to rest.
    Object().SetEuler(_startEuler);
    body.SetBodyRotation(_startEuler.z);
    SetPosition(_startPosition);
    // With ResetAfteTime 5 this release schedules the next return, so the piece starts over every
    // 5 seconds.
    if (setActiveAtStart) ActivateObject(false, true);
}

void ResetableObject::DelayEnable() {
    Object().SetEuler(_startEuler);
    _rbd->SetBodyRotation(_startEuler.z);
    SetPosition(_startPosition);
    _rbd->SetKinematic(false);
}
