#pragma once
// A magnet collider whose reach is set once from outside, with a ring that shows it.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CircleCollider2D;

class MagnetUpgrade : public SceneComponent {
public:
    static void Describe(Type<MagnetUpgrade>& type);

    /// Reach `size` units from now on.
    void LoadUpgrade(float size);

    Ref<CircleCollider2D> coll;
    float baseRadius = 1;  // units; the collider's own radius, taken at creation
    float ActiveRadius = 10;
    Ref<SceneObject> RadiusIcon;
    float radiusIconSize = 1;  // the ring's own x scale, taken at creation

private:
    void OnCreate() override;
};
