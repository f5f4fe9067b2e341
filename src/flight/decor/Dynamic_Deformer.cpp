/*
 * Each frame reads the velocity of the body behind the FlightControlled found at creation and
 * rescales the sprite from its direction alone, not its speed.
 */
#include "flight/decor/Dynamic_Deformer.h"

#include "flight/pip/FlightControlled.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneObject.h"

void Dynamic_Deformer::Describe(Type<Dynamic_Deformer>& type) {
    type.FIELD(SpriteToDeform).FIELD(currentScale).FIELD(newScale);
}

Vec2 Dynamic_Deformer::ScaleFor(Vec2 velocity) {
    float len = glm::length(velocity);
    // Velocity (3, 4) has length 5, so a = 0.2 and the scale is (0.8, 1.2); at rest a is 0, which
    // also avoids dividing by zero.
    float a = len > 0 ? 0.25f * velocity.y / len : 0;
    return {1 - a, 1 + a};
}

void Dynamic_Deformer::OnCreate() {
    flightControlled = GetComponent<FlightControlled>();
    currentScale = {1, 1};
}

void Dynamic_Deformer::OnFrame() {
    FlightControlled* pip = flightControlled.Get();
    Rigidbody2D* body = pip ? pip->RB2d.Get() : nullptr;
    SceneObject* sprite = SpriteToDeform.Get();
    if (!body || !sprite) return;
    newScale = ScaleFor(body->Velocity());
    sprite->SetLocalScale({newScale.x, newScale.y, 0});
}
