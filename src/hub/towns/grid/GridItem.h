#pragma once
// One placeable item of a town: its record, the layer it sorts on once placed, and the picture that a
// flip mirrors. Its object also carries a box collider, the footprint, and at least one sprite (the
// first one found is its frame, tinted while it is being placed).
#include "hub/towns/grid/GridItemData.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class SortingGroup;

class GridItem : public SceneComponent {
public:
    static void Describe(Type<GridItem>& type);

    /// Sorts the item on its kind's layer, in order x + y, and records its cell.
    void SetupNewOrder(int _xLoc, int _yLoc);
    /// The placed item's layer and order again, from its record.
    void SetPlacement();
    /// Mirrors the picture (not the footprint) and records it.
    void Flip();
    /// The sorting layer of a placed item of `kind`.
    static const char* LayerOf(GridObjectType kind);
    static constexpr const char* PlacingLayer = "Town_PlaceObject";

    GridItemData data;
    GridObjectType type = GridObjectType::Structure;
    Ref<SceneObject> VisualItem;
    Ref<SortingGroup> sortingGroup;  // added at creation

private:
    void OnCreate() override;
};
