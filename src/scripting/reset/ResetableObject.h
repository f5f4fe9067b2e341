#pragma once
// A loose physics piece of a level that returns to where it stood, motionless and held, at every run
// start. It can be released to fall, pushed to tumble, and sent back on its own after a delay.
#include "platform/Rigidbody2D.h"
#include "platform/SceneComponent.h"

class ResetableObject : public SceneComponent {
public:
    static void Describe(Type<ResetableObject>& type);

    /// Back to the start, held still; released again at once when setActiveAtStart.
    void ResetObject();
    /// Held (kinematic, still) or released; a released piece schedules its return when ResetAfteTime
    /// is above 0. Each release schedules one more return and cancels none.
    void ActivateObject(bool _isKinemetic, bool _isActivated);
    /// A spin and a push along the piece's own up axis.
    void RotateObject(float _force);
    /// At the start and released.
    void DelayEnable();

    static constexpr float kTumbleTorque = 360;  // an impulse, kg*units^2/s

    Vec3 _startPosition{0};  // world position, taken at creation
    Vec3 _startEuler{0};     // world rotation, taken at creation
    Ref<Rigidbody2D> _rbd;
    float ResetAfteTime = 0;  // seconds from a release to the return; 0 never returns by itself
    bool setActiveAtStart = false;

private:
    void OnCreate() override;
    void OnStart() override;
};
