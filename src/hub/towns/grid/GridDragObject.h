#pragma once
// Touch-gesture dragging for scenes that move the build mode's item by drag gestures instead of the
// grid's own pointer polling. Draggable_WorldItem follows every drag on the screen while enabled (the
// gesture events are global) and tells its object "StartDrag" and "StopDrag"; GridDragObject carries
// the item being placed along with the finger.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class GridInteraction;
class TriggerVolume;
struct Gesture;

class GridDragObject : public SceneComponent {
public:
    static void Describe(Type<GridDragObject>& type);

    /// Takes the held item's footprint as its own box, goes to the finger and brings the item along.
    void StartDrag(const Gesture& gesture);
    /// Goes to the finger and brings the item along.
    void TargetPos(const Gesture& gesture);

    Ref<GridInteraction> gridInteraction;
    Vec3 _pos{0};
    Ref<TriggerVolume> _coll;  // its own box, taken at creation
    /// Listens to the drag gestures itself; off when the scene binds the two operations.
    bool followGestures = false;
    /// Brings the item being placed along; off where the grid's own pointer carries and snaps it, and
    /// the box only follows the finger with the item's footprint.
    bool bringItem = true;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    Vec3 FingerPoint(const Gesture& gesture) const;
    void BringItem();
};

class Draggable_WorldItem : public SceneComponent {
public:
    static void Describe(Type<Draggable_WorldItem>& type);

    void TouchGestures_On_DragStart(const Gesture& gesture);
    void Drag(const Gesture& gesture);
    void TouchGestures_On_DragEnd(const Gesture& gesture);

    bool isDragging = false;
    Ref<SceneObject> dragObject;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};
