#pragma once
// Squashes a sprite with the flying pip's vertical speed: rising, it grows taller and thinner by up
// to a quarter; falling, it grows flatter and wider. Sits beside the pip's FlightControlled.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class FlightControlled;

class Dynamic_Deformer : public SceneComponent {
public:
    static void Describe(Type<Dynamic_Deformer>& type);

    /// The scale for a velocity: a = a quarter of the y of its direction, (1 - a, 1 + a).
    static Vec2 ScaleFor(Vec2 velocity);

    Ref<SceneObject> SpriteToDeform;
    Ref<FlightControlled> flightControlled;
    Vec2 currentScale{1, 1};  // not read
    Vec2 newScale{1, 1};

private:
    void OnCreate() override;
    void OnFrame() override;
};
