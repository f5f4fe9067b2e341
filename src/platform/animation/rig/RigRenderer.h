#pragma once
// Draws the rig of the RigAnimation on the same object, in the world: rig units are world units,
// placed by the object's transform. Slots draw in their order; those that share an atlas page go in
// one submission, so a figure on one page (a repacked skin) is one batch.
#include <string>
#include <string_view>

#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/animation/rig/RigDrawList.h"
#include "platform/render/RigSprites.h"

class RigAnimation;

class RigRenderer : public Renderer {
public:
    static void Describe(Type<RigRenderer>& type) {
        type.Base<Renderer>();
        type.FIELD(color);
    }

    Color color = Colors::White;  // tints the whole figure

    void BuildShape(Geometry& out) const override;
    void Submit(RenderPass& pass) override;

    /// The sprite the rig names, from the atlases; null when there is none. Looked up once per name.
    const Sprite* FindSprite(std::string_view name) const { return _sprites.Find(name); }

protected:
    Color ShapeColor() const override { return color; }

private:
    /// False when there is nothing to draw.
    bool BuildList() const;
    void AppendItem(const RigDrawItem& item, Geometry& out) const;

    mutable RigDrawList _list;
    RigSprites _sprites;
};
