#pragma once
// A child collider of a toxic bubble: the pip bumping into it bursts the bubble at once.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class GP_ToxicBubble;

class CollisionTrigger : public SceneComponent {
public:
    static void Describe(Type<CollisionTrigger>& type);

    Ref<GP_ToxicBubble> bubble;

private:
    void OnStart() override;
    void OnContactBegin(const Contact2D& contact) override;
};
