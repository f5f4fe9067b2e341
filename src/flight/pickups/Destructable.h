#pragma once
// A breakable pot: the pip passing through it hides it and shows the pottery and pickup effects. It
// stays broken until its object is switched off and on again.
#include "platform/SceneComponent.h"
#include "platform/SpriteRenderer.h"

class Destructable : public SceneComponent {
public:
    static void Describe(Type<Destructable>& type) { type.FIELD(_renderer).FIELD(isReward); }

    Ref<SpriteRenderer> _renderer;
    bool isReward = true;  // not read

private:
    void OnEnabled() override;
    void OnOverlapBegin(Collider2D& other) override;
};
