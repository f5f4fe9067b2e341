#pragma once
// Moves its camera along the depth axis by the flown pip's speed: back by maxZoomOut at rest, in by
// maxZoomIn from a squared speed of maxSpeed on, eased over smoothTime. Its object must be a camera
// that nothing else places each frame (the virtual cameras' driver would undo it), and the scene must
// have a flown pip.
#include "platform/SceneComponent.h"

class SpeedZoom : public SceneComponent {
public:
    static void Describe(Type<SpeedZoom>& type) {
        type.FIELD(startZ)
            .FIELD(currentZ)
            .FIELD(maxZoomOut)
            .FIELD(maxZoomIn)
            .FIELD(maxSpeed)
            .FIELD(refVelocity);
        type.FIELD(smoothTime);
    }
    float startZ = 0;  // the depth at creation
    float currentZ = 0;
    float maxZoomOut = 15;  // world units back at rest
    float maxZoomIn = 5;    // world units in at full speed
    float maxSpeed = 5000;  // squared speed (units²/s²) of full zoom-in
    float refVelocity = 0;  // state of the easing
    float smoothTime = 1;   // seconds

    /// Where the depth is headed for a pip at `squaredSpeed`.
    float TargetZ(float squaredSpeed) const;

private:
    void OnCreate() override;
    void OnAfterFrame() override;
};
