#pragma once
// An older, self-contained way of flying a pip: it reads the touches left and right of the pip and the
// arrow keys itself and has the force model push the body each physics step. The force model takes
// its input from the pip's PipInput, not from these flags, so a pip that also carries FlightControlled
// would be pushed twice a step: give a pip one or the other.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Camera;
class CharacterForce_absolute2Finger;
class FlightSettings;
class Rigidbody2D;

class CharacterControl : public SceneComponent {
public:
    static void Describe(Type<CharacterControl>& type);

    /// Takes the main camera, the body and the force model, and tunes the body from flightSettings.
    void SetupCharacter();

    bool isSelected = true;
    Ref<Camera> _mainCam;
    Ref<CharacterForce_absolute2Finger> _force;
    Ref<Rigidbody2D> _rb2d;
    FlightSettings* flightSettings = nullptr;
    Vec3 characterScreenPos{0};  // pixels
    bool touchedLeftofChar = false;
    bool touchedRightofChar = false;
    bool UpForce = false;  // both sides at once
    bool touched = false;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
};

/// A pad's stand-in on a pip; it does nothing.
class CharacterControl_Gamepad : public SceneComponent {
public:
    static void Describe(Type<CharacterControl_Gamepad>&) {}
};
