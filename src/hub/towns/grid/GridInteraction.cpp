/*
 * Runs the town's build mode: an item is spawned or picked up, carried across the grid by the
 * pointer, then placed or removed, and the layout can be saved and rebuilt. The item in hand lives
 * in DraggableObject_Transform and its sibling references, which are filled and emptied together.
 * OnPhysicsStep moves it cell by cell and UpdateGridVisuals then refreshes the covered cells and
 * the place button. Placed items sit in PlacedObjects and PlacedItems, which share their indices.
 * RecreateLastGrid builds from the lists that LoadLastGrid or SaveCurrentGrid filled, passing each
 * entry through the same operations as placing by hand.
 */
#include "hub/towns/grid/GridInteraction.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "hub/towns/grid/BuildGrid.h"
#include "hub/towns/grid/DB_CityItems.h"
#include "hub/towns/grid/GridItem.h"
#include "hub/towns/grid/GridObject.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

void GridInteraction::Describe(Type<GridInteraction>& type) {
    type.FIELD(DB)
        .FIELD(PlacedObjects)
        .FIELD(PlacedItems)
        .FIELD(DraggableObject_Transform)
        .FIELD(DraggableObject);
    type.FIELD(DraggableObject_Frame).FIELD(draggableObjectSize).FIELD(PlaceButton).FIELD(RemoveButton);
    type.FIELD(FlipButton).FIELD(grid).FIELD(inputID).FIELD(gridItem).FIELD(selectedObject);
    type.FIELD(selectedGridFields).FIELD(selectedGridFields_previous).FIELD(isObjectPositionMoved);
    type.FIELD(ObjectsParent).FIELD(itemID).FIELD(itemPos).FIELD(blockedTint);
    type.ACTION(PlaceObject).ACTION(RemoveObject).ACTION(FlipSelectedItem).ACTION(SaveCurrentGrid);
    type.ACTION(LoadLastGrid)
        .ACTION(RecreateLastGrid)
        .ACTION(AddDraggableObject)
        .ACTION(SelectDraggableObject);
    type.ACTION(RemoveDraggableObject)
        .ACTION(SelectObjectOnGrid)
        .ACTION(UpdateGridVisuals)
        .ACTION(IsPointInGrid);
    type.ACTION(IsObjectAtValidLocation).ACTION(PlacedCount);
}

void GridInteraction::OnCreate() {
    draggableObjectSize = Vec2(1);
    PlacedObjects.clear();
    PlacedItems.clear();
    selectedGridFields.clear();
    selectedGridFields_previous.clear();
    grid = GetComponent<BuildGrid>();
    cam = Camera::Main();
    // Nothing is held yet, so the three buttons start switched off.
    SetPlaceableObject(false);
    SetRemoveButton(false);
    SetflipButton(false);
}

void GridInteraction::OnStart() {
    // The grid makes its cells in its own start, which runs first: it stands before this component.
    if (BuildGrid* cells = grid.Get()) cells->HideGrid();
}

// ---- geometry --------------------------------------------------------------------------------------

Rect GridInteraction::Footprint(const BoxCollider2D& collider) {
    const SceneObject& o = collider.Object();
    Vec3 centre = o.TransformPoint(Vec3(collider.offset, 0));
    Vec3 scale = o.LossyScale();
    // The lossy scale takes in the parents' scales, and the absolute value keeps a mirrored item's
    // width positive. A 20 by 10 box centred at (5, 0) gives a rectangle from (-5, -5) to (15, 5).
    Vec2 half = Vec2(std::abs(collider.size.x * scale.x), std::abs(collider.size.y * scale.y)) * 0.5f;
    return Rect{centre.x - half.x, centre.y - half.y, half.x * 2, half.y * 2};
}

Vec2 GridInteraction::StandingCell(const BoxCollider2D& collider) const {
    // Measured half a cell inside the lower-left corner: the corner itself lies on a cell boundary,
    // where rounding would tip it into the neighbouring cell.
    float size = grid ? grid->Size : 10;
    Rect r = Footprint(collider);
    Vec2 inside = r.Min() + Vec2(size * 0.5f);
    return grid ? grid->GetGridIDFromPos(Vec3(inside, 0)) : Vec2(0);
}

bool GridInteraction::IsPointInGrid(Vec2 gridID) const {
    if (!grid) return false;
    // The upper bound is one past the last cell, so callers can also test a cell plus the item's
    // size: with 10 rows, a one-cell item on cell 9 tests 10 and passes.
    return gridID.x >= -grid->rows && gridID.x <= grid->rows && gridID.y >= -grid->collums &&
           gridID.y <= grid->collums;
}

void GridInteraction::CalculateDraggableObjectSize() {
    BoxCollider2D* box = DraggableObject.Get();
    if (!box || !grid) return;
    Rect r = Footprint(*box);
    Vec3 local = box->Object().LocalScale();
    draggableObjectSize = Vec2(BuildGrid::Round(r.width * std::abs(local.x) / grid->Size),
                               BuildGrid::Round(r.height * std::abs(local.y) / grid->Size));
}

void GridInteraction::GetPointsOfObject(BoxCollider2D* collider) {
    // The last set is kept so that UpdateGridVisuals can deselect the cells the item has left.
    // Each call replaces it, even when there is no collider and the new set stays empty.
    selectedGridFields_previous = selectedGridFields;
    selectedGridFields.clear();
    if (!collider || !grid) return;
    Rect r = Footprint(*collider);
    for (const Ref<GridObject>& cell : grid->grid) {
        if (!cell) continue;
        Vec2 centre = Vec2(cell->X, cell->Y) * grid->Size;
        // A cell counts when its centre is inside the footprint: with Size 10, a rectangle from
        // (-5, -5) to (15, 5) takes the cells (0, 0) and (1, 0).
        if (r.Contains(centre)) selectedGridFields.push_back(cell);
    }
}

bool GridInteraction::IsCoveredByPlacedItem(const GridObject& cell) const {
    if (!grid) return false;
    Vec2 centre = Vec2(cell.X, cell.Y) * grid->Size;
    // Cover is worked out from the footprints in PlacedItems, not from the cell's own state, so an
    // item being lifted has to leave that list before this is asked.
    for (const Ref<GridItem>& item : PlacedItems) {
        BoxCollider2D* box = item ? item->GetComponent<BoxCollider2D>() : nullptr;
        if (box && Footprint(*box).Contains(centre)) return true;
    }
    return false;
}

bool GridInteraction::IsObjectAtValidLocation() const {
    // Judges the cells gathered by the last GetPointsOfObject, so that has to run after a move; an
    // empty set counts as valid.
    for (const Ref<GridObject>& cell : selectedGridFields)
        if (cell && cell->isOccupied()) return false;
    return true;
}

Vec3 GridInteraction::GetInputPositionOnGrid(Vec3 screenPoint) const {
    Camera* camera = cam ? cam.Get() : Camera::Main();
    if (!camera) return Vec3(Vec2(screenPoint), 0);
    return camera->ScreenToWorldPoint(Vec3(Vec2(screenPoint), -camera->Object().Position().z));
}

// ---- buttons and looks -----------------------------------------------------------------------------

void GridInteraction::SetButton(Button* button, bool on) {
    if (button) button->interactable = on;
}

void GridInteraction::SetPlaceableObject(bool placeable) {
    if (SpriteRenderer* frame = DraggableObject_Frame.Get()) {
        // Stops the fade already running, so that two tweens do not pull the frame towards
        // different colours.
        Tweens::Kill(*frame);
        Tween(*frame).Color(placeable ? Colors::White : blockedTint, 0.25f);
    }
    SetButton(PlaceButton.Get(), placeable);
}

void GridInteraction::SetRemoveButton(bool on) { SetButton(RemoveButton.Get(), on); }
void GridInteraction::SetflipButton(bool on) { SetButton(FlipButton.Get(), on); }

void GridInteraction::SelectGridField(GridObject* field) {
    selectedObject = field;
    if (field && !field->isOccupied() && !field->isSelected()) field->Select();
}

void GridInteraction::UpdateGridVisuals() {
    GetPointsOfObject(DraggableObject.Get());
    // Cells under both the old and the new footprint are left alone here; the branches below
    // decide their look.
    for (const Ref<GridObject>& old : selectedGridFields_previous)
        if (old &&
            std::find(selectedGridFields.begin(), selectedGridFields.end(), old) == selectedGridFields.end())
            old->Deselect();
    // Validity is all or nothing: one occupied cell switches the place button off and deselects
    // the whole footprint.
    if (IsObjectAtValidLocation()) {
        SetPlaceableObject(true);
        for (const Ref<GridObject>& cell : selectedGridFields)
            if (cell) cell->Select();
    } else {
        SetPlaceableObject(false);
        for (const Ref<GridObject>& cell : selectedGridFields)
            if (cell) cell->Deselect();
    }
    // Marks the move as handled, so OnPhysicsStep does not repeat the refresh until the item
    // changes cell again.
    isObjectPositionMoved = false;
}

void GridInteraction::FreeCells(const std::vector<Ref<GridObject>>& cells) {
    // Where footprints overlap, a cell still under another placed item stays occupied.
    for (const Ref<GridObject>& cell : cells)
        if (cell && !IsCoveredByPlacedItem(*cell)) cell->SetFree();
}

// ---- the item being placed -------------------------------------------------------------------------

void GridInteraction::RemoveDraggableObject() {
    // The held item is destroyed here, which is why PlaceObject clears these references itself and
    // does not call this.
    if (SceneObject* held = DraggableObject_Transform.Get()) held->Destroy();
    DraggableObject_Transform.Reset();
    DraggableObject.Reset();
    DraggableObject_Frame.Reset();
    gridItem.Reset();
    SetPlaceableObject(false);
    SetRemoveButton(false);
    SetflipButton(false);
    if (grid) grid->HideGrid();
}

void GridInteraction::AddDraggableObject(int _id) {
    // Drops whatever is in hand, so one item at most is held. Its cells stay in
    // selectedGridFields, and the refresh for the new item deselects those it no longer covers.
    RemoveDraggableObject();
    Template* source = DB ? DB->ItemAt(_id) : nullptr;
    if (!source) {
        Log::Warning("Town: no catalogue item {}", _id);
        return;
    }
    SceneObject* parent = ObjectsParent.Get();
    SceneObject* copy = Object().GetScene()->Spawn(*source, parent, Vec3(0));
    GridItem* item = copy->GetComponent<GridItem>();
    if (!item || !copy->GetComponent<BoxCollider2D>()) {
        Log::Warning("Town: catalogue item {} has no footprint", _id);
        // A failed spawn leaves nothing in hand; RecreateLastGrid relies on that when it checks
        // DraggableObject after the call.
        copy->Destroy();
        return;
    }
    // This index is what SaveCurrentGrid writes, so reordering the catalogue's Items changes what
    // a saved town is rebuilt from.
    item->data.id = _id;
    SelectDraggableObject(copy);
    SetupNewDraggableObject();
    SetRemoveButton(true);
    SetflipButton(true);
}

void GridInteraction::SelectDraggableObject(Ref<SceneObject> item) {
    // Serves both new and picked-up items. It sets the references and shows the grid, but leaves
    // the position, draggableObjectSize and the buttons to the caller.
    if (!item) return;
    if (grid) grid->ShowGrid();
    DraggableObject_Transform = item;
    DraggableObject = item->GetComponent<BoxCollider2D>();
    DraggableObject_Frame = item->GetComponentInChildren<SpriteRenderer>(true);
    gridItem = item->GetComponent<GridItem>();
    if (GridItem* g = gridItem.Get())
        if (SortingGroup* group = g->sortingGroup.Get()) group->sortingLayer = GridItem::PlacingLayer;
}

void GridInteraction::SetupNewDraggableObject() {
    SceneObject* held = DraggableObject_Transform.Get();
    if (!held || !grid) return;
    CalculateDraggableObjectSize();
    // An even footprint centred on a cell centre would straddle cell boundaries: shift it by half a cell.
    Vec3 p = held->Position();
    // With Size 10, an item two cells wide and centred on x = 0 moves to -5 and spans -15 to 5,
    // exactly the cells -1 and 0.
    if (static_cast<int>(draggableObjectSize.x) % 2 == 0) p.x -= grid->Size / 2;
    if (static_cast<int>(draggableObjectSize.y) % 2 == 0) p.y -= grid->Size / 2;
    held->SetPosition(p);
    // Measured after the shift, so inputID names the cell where the item finally stands.
    inputID = StandingCell(*DraggableObject);
    UpdateGridVisuals();
}

bool GridInteraction::MoveDraggableObject(Vec2 cell, BoxCollider2D* collider) {
    if (!collider || !grid) return false;
    Vec2 measured = StandingCell(*collider);
    inputID = measured;
    // False means that nothing moved, so the caller skips the visual refresh while the pointer
    // stays within one cell.
    if (measured == cell) return false;
    // The second test guards the far edge: with 10 rows, an item two cells wide may stand on cell
    // 8 (8 + 2 = 10) but not on 9. A refused move leaves the item where it was.
    if (!IsPointInGrid(cell) || !IsPointInGrid(cell + draggableObjectSize)) return false;
    SceneObject& item = collider->Object();
    Rect r = Footprint(*collider);
    // Cell (2, 0) with Size 10 has its centre at (20, 0) and its corner at (15, -5). Moving by the
    // difference between corners makes the item's pivot and collider offset irrelevant.
    Vec2 corner = grid->GetPositionOnID(cell) - Vec2(grid->Size * 0.5f);
    Vec3 p = item.Position() + Vec3(corner - r.Min(), 0);
    item.SetPosition(Vec3(p.x, p.y, 0));
    inputID = cell;
    return true;
}

void GridInteraction::OnPhysicsStep() {
    // The primary pointer: the first finger on the screen, else the mouse.
    const std::vector<Touch>& touches = Input::AllTouches();
    bool touching = !touches.empty() && touches.front().phase != TouchPhase::Ended &&
                    touches.front().phase != TouchPhase::Canceled;
    int finger = touches.empty() ? 0 : touches.front().fingerId;
    bool held = touching || Input::GetButton("Fire1");
    // A touch that has just ended still updates the pointer, so the release is judged where the
    // finger lifted. With neither touch nor button, the last position is kept.
    if (!touches.empty())
        _pointer = touches.front().position;
    else if (held)
        _pointer = Input::PointerPosition();
    // Decided once, when the press begins: a press that starts on the UI and slides off it neither
    // drags the held item nor selects a placed one.
    if (held && !_wasHeld) _pressOverUI = Input::IsPointerOverUI(finger);
    Vec2 pointer = _pointer;
    if (DraggableObject_Transform) {
        if (held && !_pressOverUI && !Input::IsPointerOverUI(finger) && DraggableObject && grid) {
            // The finger holds the middle of the footprint, not its lower-left cell.
            Vec3 world = GetInputPositionOnGrid(Vec3(pointer, 0));
            // For a 2 by 1 item and Size 10 the offset is (5, 0): a finger at x = 22 gives 17,
            // which rounds to cell 2, and the item spans 15 to 35 around the finger.
            Vec2 offset = (draggableObjectSize - Vec2(1)) * 0.5f * grid->Size;
            Vec2 c = grid->GetGridIDFromPos(world - Vec3(offset, 0));
            isObjectPositionMoved = MoveDraggableObject(c, DraggableObject.Get());
        }
        if (isObjectPositionMoved) UpdateGridVisuals();
    } else if (!held && _wasHeld && !_pressOverUI) {
        // Selection happens on release and with empty hands, so letting go of a carried item does
        // not pick up another.
        SelectObjectOnGrid(pointer);
    }
    // Stored last, because the press and release tests above compare against the previous step.
    _wasHeld = held;
}

void GridInteraction::PlaceObject() {
    SceneObject* held = DraggableObject_Transform.Get();
    GridItem* item = gridItem.Get();
    if (!held || !item || !DraggableObject) return;
    // The cells are gathered afresh from the collider, so those occupied match where the item
    // stands now.
    GetPointsOfObject(DraggableObject.Get());
    for (const Ref<GridObject>& cell : selectedGridFields)
        if (cell) cell->Occupy();
    // Both lists grow together; RemoveObjectFromGrid finds an index in one and erases it from the
    // other.
    PlacedObjects.push_back(held);
    PlacedItems.push_back(item);
    // Recorded as the cell the item stands on, so that saving and rebuilding puts it back there.
    Vec2 cell = _rebuildCell ? *_rebuildCell : StandingCell(*DraggableObject);
    item->SetupNewOrder(static_cast<int>(cell.x), static_cast<int>(cell.y));
    if (SpriteRenderer* frame = DraggableObject_Frame.Get()) {
        // A fade still running would go on after the placing and overwrite the white.
        Tweens::Kill(*frame);
        frame->color = Colors::White;
    }
    // The references go before SetPlaceableObject(false), which then finds no frame to tint and
    // just switches the button off.
    DraggableObject_Transform.Reset();
    DraggableObject.Reset();
    DraggableObject_Frame.Reset();
    gridItem.Reset();
    // Emptied so that the next item's refresh does not deselect the cells just occupied.
    selectedGridFields.clear();
    SetPlaceableObject(false);
    SetRemoveButton(false);
    SetflipButton(false);
    if (grid) grid->HideGrid();
}

void GridInteraction::RemoveObject() {
    // Copied because the member list is emptied before FreeCells walks these cells.
    std::vector<Ref<GridObject>> under = selectedGridFields;
    RemoveDraggableObject();
    selectedGridFields.clear();
    FreeCells(under);
}

void GridInteraction::FlipSelectedItem() {
    if (GridItem* item = gridItem.Get()) item->Flip();
}

void GridInteraction::SelectObjectOnGrid(Vec2 position) {
    if (!grid) return;
    Vec3 world = GetInputPositionOnGrid(Vec3(position, 0));
    if (!IsPointInGrid(grid->GetGridIDFromPos(world))) return;
    // At most 16 colliders under the point are looked at.
    std::array<Collider2D*, 16> hits{};
    int count = Physics2D::OverlapPoint(Vec2(world), hits);
    for (int i = 0; i < count; ++i) {
        // Only a placed item's own footprint counts; scenery colliders over the grid are passed by.
        Collider2D* hit = hits[static_cast<size_t>(i)];
        GridItem* item = hit ? hit->Object().GetComponent<GridItem>() : nullptr;
        if (!item || hit != item->GetComponent<BoxCollider2D>()) continue;
        // Skips items that are not in the placed list, since RemoveObjectFromGrid works on placed
        // ones.
        if (std::find(PlacedItems.begin(), PlacedItems.end(), Ref<GridItem>(item)) == PlacedItems.end())
            continue;
        RemoveObjectFromGrid(hit);
        return;
    }
}

void GridInteraction::RemoveObjectFromGrid(Collider2D* collider) {
    GridItem* item = collider ? collider->Object().GetComponent<GridItem>() : nullptr;
    if (!item) return;
    auto at = std::find(PlacedItems.begin(), PlacedItems.end(), Ref<GridItem>(item));
    if (at == PlacedItems.end()) return;
    // Taken before the erase, which invalidates the iterator; the index then removes the matching
    // entry from PlacedObjects.
    size_t index = static_cast<size_t>(at - PlacedItems.begin());
    // Has to precede FreeCells: while listed, the item would count as covering its own cells and
    // they would stay occupied.
    PlacedItems.erase(at);
    PlacedObjects.erase(PlacedObjects.begin() + static_cast<std::ptrdiff_t>(index));
    SelectDraggableObject(&item->Object());
    GetPointsOfObject(DraggableObject.Get());
    FreeCells(selectedGridFields);
    // The size still belongs to the item held before. SetupNewDraggableObject is not used here, as
    // its half-cell shift would move an item that is already aligned.
    CalculateDraggableObjectSize();
    // Runs once the old cells are free, so the item's own former place can show as valid.
    UpdateGridVisuals();
    SetRemoveButton(true);
    SetflipButton(true);
}

// ---- the town file ---------------------------------------------------------------------------------

void GridInteraction::SaveCurrentGrid() {
    std::vector<int> ids;
    std::vector<Vec2> cells;
    std::vector<bool> flips;
    for (const Ref<GridItem>& item : PlacedItems) {
        // An empty reference is skipped for all three lists at once, so entry i in each describes
        // the same item.
        if (!item) continue;
        ids.push_back(item->data.id);
        cells.push_back(Vec2(item->data.x, item->data.y));
        flips.push_back(item->data.flipped);
    }
    SaveStore::Save(IdsKey, ids);
    SaveStore::Save(PositionsKey, cells);
    SaveStore::Save(FlipsKey, flips);
    // Keeping the saved lists in memory lets RecreateLastGrid rebuild this layout without loading
    // it first.
    itemID = ids;
    itemPos = cells;
    itemFlip = flips;
}

void GridInteraction::LoadLastGrid() {
    // With no saved ids, the lists in memory stay as they are.
    if (!SaveStore::Exists(IdsKey)) return;
    try {
        itemID = SaveStore::LoadArray<int>(IdsKey);
        // A missing positions or flips entry becomes an empty list, which brings the count in
        // RecreateLastGrid to 0, so nothing is built.
        itemPos =
            SaveStore::Exists(PositionsKey) ? SaveStore::LoadArray<Vec2>(PositionsKey) : std::vector<Vec2>{};
        itemFlip = SaveStore::Exists(FlipsKey) ? SaveStore::LoadArray<bool>(FlipsKey) : std::vector<bool>{};
    } catch (const SaveError& e) {
        Log::Warning("Town: the layout file cannot be read ({}); the town starts empty", e.what());
        // All three are cleared, because a failure part-way could leave new ids beside old cells
        // or flips.
        itemID.clear();
        itemPos.clear();
        itemFlip.clear();
    }
}

void GridInteraction::RecreateLastGrid() {
    if (itemID.empty() || !grid) return;
    // The shortest list sets the count: 5 ids, 5 cells and 3 flips build the first 3 items.
    size_t count = std::min({itemID.size(), itemPos.size(), itemFlip.size()});
    if (count < itemID.size() || count < itemPos.size() || count < itemFlip.size())
        Log::Warning("Town: the layout's lists differ in length ({}, {}, {}); only the first {} are built",
                     itemID.size(), itemPos.size(), itemFlip.size(), count);
    // Copies: the rebuild runs through operations that may change the lists.
    std::vector<int> ids(itemID.begin(), itemID.begin() + static_cast<std::ptrdiff_t>(count));
    std::vector<Vec2> cells(itemPos.begin(), itemPos.begin() + static_cast<std::ptrdiff_t>(count));
    std::vector<bool> flips(itemFlip.begin(), itemFlip.begin() + static_cast<std::ptrdiff_t>(count));
    for (size_t j = 0; j < count; ++j) {
        if (!DB || !DB->ItemAt(ids[j])) {
            Log::Warning("Town: layout entry {} names item {}, which the catalogue lacks; skipped", j,
                         ids[j]);
            continue;
        }
        // Drops fractions towards zero: 2.7 becomes 2 and -2.7 becomes -2.
        Vec2 cell(std::trunc(cells[j].x), std::trunc(cells[j].y));
        AddDraggableObject(ids[j]);
        if (!DraggableObject) continue;
        // The bounds can be tested only now, because draggableObjectSize is known once the item
        // has been spawned.
        if (!IsPointInGrid(cell) || !IsPointInGrid(cell + draggableObjectSize)) {
            Log::Warning("Town: layout entry {} at ({}, {}) lies outside the grid; skipped", j, cell.x,
                         cell.y);
            RemoveDraggableObject();
            continue;
        }
        // The result is not needed: with the bounds already tested, false means that the item
        // stands on that cell already.
        MoveDraggableObject(cell, DraggableObject.Get());
        if (GridItem* item = gridItem.Get()) {
            item->data.x = static_cast<int>(cell.x);
            item->data.y = static_cast<int>(cell.y);
        }
        // Flipping acts on the item in hand, so it has to come before PlaceObject lets go of it.
        if (flips[j]) FlipSelectedItem();
        // Set just for this one placing and reset after it, so that later placings by hand measure
        // their own cell.
        _rebuildCell = cell;
        PlaceObject();
        _rebuildCell.reset();
    }
}
