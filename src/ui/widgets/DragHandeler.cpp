/*
 * Records an item's place and parent when a drag begins, shifts it with each pointer move, and on
 * release offers it to the listeners of dropped.
 */
#include "ui/widgets/DragHandeler.h"

#include "platform/Canvas.h"
#include "platform/SceneObject.h"

void DragHandeler::Describe(Type<DragHandeler>& type) {
    type.FIELD(itemBeingDragged).FIELD(startPosition).FIELD(startParent);
}

void DragHandeler::OnBeginDrag(PointerEvent&) {
    itemBeingDragged = &Object();
    LayoutRect* rect = GetComponent<LayoutRect>();
    // OnEndDrag chooses between rect and local position in the same way, so the saved value goes
    // back to the place it was read from.
    startPosition = rect ? Vec3(rect->position, 0) : Object().LocalPosition();
    startParent = Object().Parent();
}

void DragHandeler::OnDrag(PointerEvent& e) {
    // The finger's move in canvas units: the item keeps the same offset from it.
    if (LayoutRect* rect = GetComponent<LayoutRect>())
        rect->position += e.canvasDelta;
    else
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(e.canvasDelta, 0));
}

void DragHandeler::OnEndDrag(PointerEvent& e) {
    itemBeingDragged = nullptr;
    dropped.Raise(&Object(), e.canvasPosition);
    // The raise has to come first: a listener that re-parents the item makes this test fail, and
    // the item then keeps its new place.
    if (Object().Parent() != startParent.Get()) return;
    if (LayoutRect* rect = GetComponent<LayoutRect>())
        rect->position = Vec2(startPosition);
    else
        Object().SetLocalPosition(startPosition);
}
