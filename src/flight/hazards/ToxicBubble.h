#pragma once
// A decorative bubble that pulses and pops (fades away) when the pip bumps into it. It stays active,
// so a later bump plays the pop again on the faded graphic.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Collider2D;
class SpriteRenderer;

class ToxicBubble : public SceneComponent {
public:
    static void Describe(Type<ToxicBubble>& type);

    void SetActive();
    void Triggered();
    void SetInactive();

    Ref<SpriteRenderer> _graphic;
    bool _isActive = false;
    Ref<Collider2D> outerCollider, centerCollider;  // kept from the level files; read by nothing

private:
    void OnCreate() override;
    void OnStart() override { SetActive(); }
    void OnContactBegin(const Contact2D& contact) override;
};
