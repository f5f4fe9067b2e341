#pragma once
// A body that flees the pip while the pip is inside its trigger: each physics step it moves straight
// away, at moveSpeed times its distance from the pip (units per second per unit of distance).
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Rigidbody2D;

class Chaser : public SceneComponent {
public:
    static void Describe(Type<Chaser>& type);

    float moveSpeed = 1;
    Ref<Rigidbody2D> rb2d;
    Vec2 differenceInPos{0};

private:
    void OnStart() override;
    void OnOverlapStay(Collider2D& other) override;
};
