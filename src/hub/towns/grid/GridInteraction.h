#pragma once
// The town's placement mode, beside its BuildGrid: adds an item from the catalogue, snaps it from cell
// to cell under the finger, shows the cells it would take, places it, picks a placed item up again,
// flips and removes it, and keeps the layout in the town file ("Town", apart from the main save; never
// cleared by a reset of the game):
//
//   Town?tag=GridObjects           ids, int            (index into DB_CityItems::Items)
//   Town?tag=GridObjectsPositions  cells, Vec2         (the lower-left cell each item stands on)
//   Town?tag=GridObjectsFlipped    flips, bool
//
// Element i of each array is the i-th placed item. The file is read as untrusted: an entry beyond the
// shortest array, with an id the catalogue lacks, or that would not lie wholly inside the grid is
// skipped with a log line.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class BoxCollider2D;
class BuildGrid;
class Button;
class Camera;
class Collider2D;
class DB_CityItems;
class GridItem;
class GridObject;
class SpriteRenderer;

class GridInteraction : public SceneComponent {
public:
    static void Describe(Type<GridInteraction>& type);

    static constexpr const char* IdsKey = "Town?tag=GridObjects";
    static constexpr const char* PositionsKey = "Town?tag=GridObjectsPositions";
    static constexpr const char* FlipsKey = "Town?tag=GridObjectsFlipped";

    // Bound to the scene's buttons.
    /// Places the item being placed on the cells under it.
    void PlaceObject();
    /// Destroys the item being placed; the cells it covered are freed, except those a placed item covers.
    void RemoveObject();
    void FlipSelectedItem();
    void SaveCurrentGrid();
    /// Reads the town file into itemID, itemPos and itemFlip; with no file they keep what they hold.
    void LoadLastGrid();
    /// Builds the layout last saved or loaded again, item by item.
    void RecreateLastGrid();

    // The mode's steps.
    /// A new copy of catalogue item `_id` becomes the item being placed (an item still held is destroyed).
    void AddDraggableObject(int _id);
    void SelectDraggableObject(Ref<SceneObject> item);
    void RemoveDraggableObject();
    void SetupNewDraggableObject();
    /// On the release of a touch with nothing being placed: picks up the placed item under it.
    void SelectObjectOnGrid(Vec2 position);
    void RemoveObjectFromGrid(Collider2D* collider);
    /// Snaps the item so that its lower-left cell is `cell`; false when it stands there already or
    /// would not lie wholly inside the grid.
    bool MoveDraggableObject(Vec2 cell, BoxCollider2D* collider);
    Vec3 GetInputPositionOnGrid(Vec3 screenPoint) const;
    void UpdateGridVisuals();
    /// Upper bounds inclusive: one past the last cell, so that an item's far corner may touch the edge.
    bool IsPointInGrid(Vec2 gridID) const;
    /// The cells whose centres lie inside the collider, in grid order, into selectedGridFields.
    void GetPointsOfObject(BoxCollider2D* collider);
    void CalculateDraggableObjectSize();
    /// No cell under the item is occupied (an item over no cell counts as valid).
    bool IsObjectAtValidLocation() const;
    void SetPlaceableObject(bool placeable);
    void SetRemoveButton(bool on);
    void SetflipButton(bool on);
    /// Selects a free cell; nothing calls it.
    void SelectGridField(GridObject* field);

    /// The footprint of an item as it stands now, in world units.
    static Rect Footprint(const BoxCollider2D& collider);
    /// The lower-left cell an item stands on.
    Vec2 StandingCell(const BoxCollider2D& collider) const;
    /// Whether any placed item covers the cell.
    bool IsCoveredByPlacedItem(const GridObject& cell) const;
    int PlacedCount() const { return static_cast<int>(PlacedItems.size()); }

    DB_CityItems* DB = nullptr;
    std::vector<Ref<SceneObject>> PlacedObjects;
    std::vector<Ref<GridItem>> PlacedItems;
    Ref<SceneObject> DraggableObject_Transform;
    Ref<BoxCollider2D> DraggableObject;
    Ref<SpriteRenderer> DraggableObject_Frame;
    Vec2 draggableObjectSize{1};  // cells (w, h)
    Ref<Button> PlaceButton, RemoveButton, FlipButton;
    Ref<BuildGrid> grid;
    Ref<Camera> cam;
    Vec2 inputID{0};
    Ref<GridItem> gridItem;
    Ref<GridObject> selectedObject;
    std::vector<Ref<GridObject>> selectedGridFields, selectedGridFields_previous;
    bool isObjectPositionMoved = false;
    Ref<SceneObject> ObjectsParent;
    std::vector<int> itemID;
    std::vector<Vec2> itemPos;
    std::vector<bool> itemFlip;  // not declared to the type: a list of bools has no element to point at
    /// The frame's tint while the item cannot be placed there.
    Color blockedTint = Colors::Hex("#8f86b0");

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    /// Sets free the cells of `cells` that no placed item covers.
    void FreeCells(const std::vector<Ref<GridObject>>& cells);
    void SetButton(Button* button, bool on);
    std::optional<Vec2> _rebuildCell;  // the saved cell while rebuilding, recorded as it stands
    bool _wasHeld = false;
    bool _pressOverUI = false;
    Vec2 _pointer{0};  // screen pixels, where the primary pointer was last seen
};
