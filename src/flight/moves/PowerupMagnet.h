#pragma once
// The pip's magnet: a circle trigger on a child of the pip, tagged as the pip, so that flowers react
// to it. Switched on it grows to ActiveRadius and a ring shows its reach; a timer of frames switches
// it off again after MagnetDuration. The object needs a kinematic body of its own, so that what it
// overlaps is told to the magnet and not to the pip's own body (which would take an obstacle inside
// the reach for a crash).
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CircleCollider2D;

class PowerupMagnet : public SceneComponent {
public:
    static void Describe(Type<PowerupMagnet>& type);

    /// Switches the magnet on for `_duration` seconds, or, when it is on, gives it `_duration` from now.
    void StartCustomMagnetTimer(float _duration);
    void DisableMagnet();
    void EnableMagnet();
    /// On for MagnetDuration; when it is on already, only its time starts over.
    void StartMagnet();
    /// Hides the ring once it has shrunk, unless the magnet came on again meanwhile.
    void DisableGraphic();

    Ref<CircleCollider2D> coll;
    float baseRadius = 1.5f;   // units; the collider's own radius, taken at start
    float ActiveRadius = 10;   // units
    float magnetTimer = 0;     // seconds
    float MagnetDuration = 6;  // seconds
    bool MagnetOn = false;
    Ref<SceneObject> RadiusIcon;  // the ring
    float radiusIconSize = 1;     // the ring's own x scale, taken at start
    float baseDuration = 0;       // seconds; MagnetDuration as authored

private:
    void OnStart() override;
    ResumableRoutine Timer();
    RoutineHandle _timer;
};
