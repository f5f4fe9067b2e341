/*
 * Hears of drag releases while enabled and takes the item if the point lies inside its rectangle
 * and no draggable child is there yet.
 */
#include "ui/widgets/DropSlot.h"

#include "platform/Canvas.h"
#include "platform/SceneObject.h"
#include "ui/widgets/DragHandeler.h"

void DropSlot::OnEnabled() { DragHandeler::dropped.Add(this, &DropSlot::Dropped); }
void DropSlot::OnDisabled() { DragHandeler::dropped.Remove(this, &DropSlot::Dropped); }

void DropSlot::Dropped(SceneObject* item, Vec2 canvasPoint) {
    LayoutRect* rect = GetComponent<LayoutRect>();
    // An item already in this slot keeps its parent, so DragHandeler puts it back where the drag
    // began.
    if (!item || !rect || item->Parent() == &Object()) return;
    for (const auto& child : Object().Children())
        if (child->GetComponent<DragHandeler>()) return;  // full
    // Shares from 0 to 1 on both axes count as inside, edges included; (1.2, 0.5) is refused.
    const Vec2 share = rect->ShareAt(canvasPoint);
    if (share.x < 0 || share.x > 1 || share.y < 0 || share.y > 1) return;
    item->SetParent(&Object(), false);
    if (LayoutRect* itemRect = item->GetComponent<LayoutRect>()) {
        itemRect->anchorMin = itemRect->anchorMax = {0.5f, 0.5f};
        itemRect->position = {0, 0};
    }
    ++taken;
}
