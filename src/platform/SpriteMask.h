#pragma once
// Marks where its sprite's texels reach alphaCutoff; sprite renderers set to show inside or outside
// masks are cut by it. Masks hold for the whole camera pass, whatever their sorting.
#include "platform/Renderer.h"
#include "platform/Sprite.h"

class SpriteMask : public Renderer {
public:
    static void Describe(Type<SpriteMask>& type) {
        type.Base<Renderer>();
        type.FIELD(sprite).FIELD(alphaCutoff);
    }

    Sprite* sprite = nullptr;
    float alphaCutoff = 0.2f;

    void BuildShape(Geometry& out) const override;
    void Submit(RenderPass& pass) override;
};
