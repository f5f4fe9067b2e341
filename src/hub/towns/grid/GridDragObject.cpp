/*
 * Turns drag gestures into world positions for two components. GridDragObject moves itself to the
 * finger and then, if bringItem is set, puts the item held by GridInteraction at the same place.
 * Draggable_WorldItem moves its own object, with isDragging deciding which events it acts on. Both
 * attach their handlers when enabled and detach them when disabled.
 */
#include "hub/towns/grid/GridDragObject.h"

#include "hub/towns/grid/GridInteraction.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TouchGestures.h"
#include "platform/TriggerVolume.h"

namespace {
Vec3 WorldAt(Vec2 screen, Camera* camera) {
    // Without a camera the screen coordinates are used unchanged as world coordinates.
    if (!camera) return Vec3(screen, 0);
    // The depth is the negated camera z: a camera at z = -10 passes 10, its distance to the plane
    // z = 0.
    return camera->ScreenToWorldPoint(Vec3(screen, -camera->Object().Position().z));
}
}  // namespace

void GridDragObject::Describe(Type<GridDragObject>& type) {
    type.FIELD(gridInteraction).FIELD(_pos).FIELD(_coll).FIELD(followGestures).FIELD(bringItem);
}

void GridDragObject::OnCreate() {
    _coll = GetComponent<TriggerVolume>();
    // A reference set in the scene wins; the search runs just for an empty one.
    if (!gridInteraction) gridInteraction = FindAnyOfType<GridInteraction>(true);
}

void GridDragObject::OnEnabled() {
    if (!followGestures) return;
    TouchGestures::OnDragStart.Add(this, &GridDragObject::StartDrag);
    TouchGestures::OnDrag.Add(this, &GridDragObject::TargetPos);
}

void GridDragObject::OnDisabled() {
    // Detaches without asking followGestures, so switching the flag off while enabled does not
    // leave the handlers attached.
    TouchGestures::OnDragStart.Remove(this, &GridDragObject::StartDrag);
    TouchGestures::OnDrag.Remove(this, &GridDragObject::TargetPos);
}

Vec3 GridDragObject::FingerPoint(const Gesture& gesture) const {
    GridInteraction* interaction = gridInteraction.Get();
    // The interaction's camera comes first, so the finger maps to the same world point here as it
    // does on the grid.
    Camera* camera = interaction && interaction->cam ? interaction->cam.Get() : Camera::Main();
    return WorldAt(gesture.screenPosition, camera);
}

void GridDragObject::BringItem() {
    if (!bringItem) return;
    if (GridInteraction* interaction = gridInteraction.Get())
        if (SceneObject* item = interaction->DraggableObject_Transform.Get())
            item->SetPosition(Object().Position());
}

void GridDragObject::StartDrag(const Gesture& gesture) {
    GridInteraction* interaction = gridInteraction.Get();
    if (TriggerVolume* box = _coll.Get(); box && interaction && interaction->DraggableObject) {
        BoxCollider2D& item = *interaction->DraggableObject;
        Vec3 scale = item.Object().LocalScale();
        // The size is multiplied by the item's local scale, while the box keeps its own depth: a
        // 10 by 20 item at scale 2 gives 20 by 40.
        box->size = Vec3(item.size.x * scale.x, item.size.y * scale.y, box->size.z);
    }
    Object().SetPosition(FingerPoint(gesture));
    // Comes after the move, because BringItem copies this object's position.
    BringItem();
}

void GridDragObject::TargetPos(const Gesture& gesture) {
    _pos = FingerPoint(gesture);
    Object().SetPosition(_pos);
    BringItem();
}

void Draggable_WorldItem::Describe(Type<Draggable_WorldItem>& type) {
    type.FIELD(isDragging).FIELD(dragObject);
}

void Draggable_WorldItem::OnEnabled() {
    TouchGestures::OnDragStart.Add(this, &Draggable_WorldItem::TouchGestures_On_DragStart);
    TouchGestures::OnDrag.Add(this, &Draggable_WorldItem::Drag);
    TouchGestures::OnDragEnd.Add(this, &Draggable_WorldItem::TouchGestures_On_DragEnd);
    // Starts idle, so drag events are ignored until the next drag start arrives.
    isDragging = false;
}

void Draggable_WorldItem::OnDisabled() {
    TouchGestures::OnDragStart.Remove(this, &Draggable_WorldItem::TouchGestures_On_DragStart);
    TouchGestures::OnDrag.Remove(this, &Draggable_WorldItem::Drag);
    TouchGestures::OnDragEnd.Remove(this, &Draggable_WorldItem::TouchGestures_On_DragEnd);
    isDragging = false;
}

void Draggable_WorldItem::TouchGestures_On_DragStart(const Gesture&) {
    // A second start during a drag is dropped, so StartDrag is sent once until the drag ends.
    if (isDragging) return;
    Object().SendMessage("StartDrag");
    dragObject = &Object();
    isDragging = true;
}

void Draggable_WorldItem::Drag(const Gesture& gesture) {
    if (!isDragging) return;
    Object().SetPosition(WorldAt(gesture.screenPosition, Camera::Main()));
}

void Draggable_WorldItem::TouchGestures_On_DragEnd(const Gesture&) {
    if (!isDragging) return;
    Object().SendMessage("StopDrag");
    isDragging = false;
}
