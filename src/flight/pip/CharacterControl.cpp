/*
 * Samples the touch sides once a frame into flags and leaves the pushing to the physics step, so
 * the two run at their own rates. SetupCharacter has to run first: until it has found the force
 * model, OnPhysicsStep pushes nothing.
 */
#include "flight/pip/CharacterControl.h"

#include "flight/pip/CharacterForce_absolute2Finger.h"
#include "flight/pip/FlightSettings.h"
#include "flight/pip/TouchSides.h"
#include "platform/Camera.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneObject.h"

void CharacterControl::Describe(Type<CharacterControl>& type) {
    type.FIELD(isSelected).FIELD(_mainCam).FIELD(_force).FIELD(_rb2d).FIELD(flightSettings);
    type.FIELD(characterScreenPos).FIELD(touchedLeftofChar).FIELD(touchedRightofChar).FIELD(UpForce);
    type.FIELD(touched);
    type.ACTION(SetupCharacter);
}

void CharacterControl::SetupCharacter() {
    _mainCam = Camera::Main();
    _rb2d = GetComponent<Rigidbody2D>();
    _force = GetComponent<CharacterForce_absolute2Finger>();
    if (_rb2d && flightSettings) {
        _rb2d->SetMass(flightSettings->p_Mass);
        _rb2d->SetLinearDrag(flightSettings->p_LinearDrag);
    }
}

void CharacterControl::OnFrame() {
    // Cleared before the selection check, so a pip deselected in mid-touch does not keep reporting
    // the last touch.
    touchedLeftofChar = touchedRightofChar = touched = false;
    if (!isSelected) return;
    // Looked up again while empty, for a setup that ran before there was a main camera.
    if (!_mainCam) _mainCam = Camera::Main();
    const TouchSides sides = ReadTouchSides(_mainCam.Get(), Position(), characterScreenPos);
    touchedLeftofChar = sides.left;
    touchedRightofChar = sides.right;
    touched = sides.Any();
    UpForce = touchedLeftofChar && touchedRightofChar;
}

void CharacterControl::OnPhysicsStep() {
    if (isSelected && _force) _force->AddForce();
}
