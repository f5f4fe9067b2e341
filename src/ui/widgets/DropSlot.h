#pragma once
// A place on the canvas that keeps a dragged item released over it: the item becomes its child,
// centred in it. A slot holds one item; a full slot lets the item go back.
#include "platform/Math.h"
#include "platform/SceneComponent.h"

class DropSlot : public SceneComponent {
public:
    static void Describe(Type<DropSlot>& type) { type.FIELD(taken); }

    int taken = 0;  // items dropped here

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Dropped(SceneObject* item, Vec2 canvasPoint);
};
