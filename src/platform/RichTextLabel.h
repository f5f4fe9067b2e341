#pragma once
// A text standing in the world: a box of `size` world units placed by its pivot at the object.
#include "platform/SceneComponent.h"
#include "platform/TextLabel.h"

class RichTextLabel : public SceneComponent, public TextLabel {
public:
    static void Describe(Type<RichTextLabel>& type) { type.Base<TextLabel>().FIELD(size).FIELD(pivot); }

    Vec2 size{40, 10};
    /// The point of the box at the object, as a share of its size from the lower left.
    Vec2 pivot{0.5f, 0.5f};

protected:
    Rect Box() const override { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};
