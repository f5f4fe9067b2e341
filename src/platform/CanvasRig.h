#pragma once
// A rig on the canvas: draws the figure of the RigAnimation on the same object inside the object's
// LayoutRect, scaled to fit and centred, proportions kept. The RigAnimation plays its clips and holds
// its skin and flip as it does in the world; this only draws. The fit is measured once per figure (the
// first time it draws, or after Refit), so that a moving pose does not breathe in and out of its box.
#include <string>
#include <string_view>

#include "platform/Material.h"
#include "platform/SceneComponent.h"
#include "platform/Sprite.h"
#include "platform/animation/rig/RigDrawList.h"
#include "platform/render/RigSprites.h"

class RigAnimation;
class SkeletalRig;

class CanvasRig : public SceneComponent {
public:
    static void Describe(Type<CanvasRig>& type) {
        type.FIELD(color).FIELD(material).FIELD(touchable).ACTION(Refit);
    }

    Color color = Colors::White;  // tints the whole figure, over the slot colours
    /// Shared; null draws with the plain unlit material.
    Material* material = nullptr;
    bool touchable = false;

    /// The rig it draws: the one of the RigAnimation on the same object; null when there is none.
    SkeletalRig* Rig() const;
    /// Measures the figure again at its next draw (after a new skin or new rig data, say).
    void Refit() { _fitData = nullptr; }

    /// The figure's triangles in rig units for this frame, or null when there is nothing to draw.
    const RigDrawList* BuildList() const;
    /// The rig-space box the figure is fitted by, unflipped; valid after BuildList gave a list.
    Rect FitBounds() const { return _fit; }
    /// Maps rig space into `rect` (the object's rectangle in canvas units) for the figure as posed now.
    Vec2 ToRect(Vec2 rigPoint, const Rect& rect) const;
    /// The sprite the rig names; null when there is none. Looked up once per name.
    const Sprite* FindSprite(std::string_view name) const { return _sprites.Find(name); }

private:
    mutable RigDrawList _list;
    RigSprites _sprites;
    mutable const void* _fitData = nullptr;  // the rig data the fit was measured on
    mutable Rect _fit;
    mutable bool _flipped = false;
};
