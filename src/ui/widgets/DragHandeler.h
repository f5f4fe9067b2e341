#pragma once
// Makes a canvas item draggable. While dragged it follows the finger; on release it goes back to
// where it started unless a drop target took it (a DropSlot under the finger re-parents it).
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/PointerReceiver.h"
#include "platform/Ref.h"

class DragHandeler : public PointerReceiver {
public:
    static void Describe(Type<DragHandeler>& type);

    /// The item being dragged now, or none.
    static inline Ref<SceneObject> itemBeingDragged;
    /// Raised on release with the item and the canvas point under the finger, before the item goes
    /// back: a drop target that re-parents the item keeps it.
    static inline Event<SceneObject*, Vec2> dropped;
    Vec3 startPosition{0};  // canvas units, the item's own place when the drag began
    Ref<SceneObject> startParent;

protected:
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
};
