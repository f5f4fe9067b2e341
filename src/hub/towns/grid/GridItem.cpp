/*
 * Keeps a town item's record and its drawing in step: cell, kind and mirrored state are stored
 * first, and the sorting group and the picture's scale are then set from them.
 */
#include "hub/towns/grid/GridItem.h"

#include "platform/SceneObject.h"
#include "platform/SortingGroup.h"

void GridItem::Describe(Type<GridItem>& type) {
    type.FIELD(data).FIELD(type).FIELD(VisualItem).FIELD(sortingGroup);
    type.ACTION(SetupNewOrder).ACTION(SetPlacement).ACTION(Flip);
}

void GridItem::OnCreate() {
    data = GridItemData{};
    sortingGroup = GetComponent<SortingGroup>();
    if (!sortingGroup) sortingGroup = Object().AddComponent<SortingGroup>();
}

const char* GridItem::LayerOf(GridObjectType kind) {
    switch (kind) {
        case GridObjectType::Detail:
            return "Town_Detail";
        case GridObjectType::Cover:
            return "Town_Cover";
        default:
            return "Town_Structure";
    }
}

void GridItem::SetupNewOrder(int _xLoc, int _yLoc) {
    data.x = _xLoc;
    data.y = _yLoc;
    SetPlacement();
}

void GridItem::SetPlacement() {
    if (SortingGroup* group = sortingGroup.Get()) {
        group->sortingLayer = LayerOf(type);
        // The item on cell (3, 2) gets order 5, and so does one on (4, 1): cells on the same
        // diagonal share an order.
        group->sortingOrder = data.x + data.y;
    }
}

void GridItem::Flip() {
    // Recorded even when there is no picture to mirror.
    data.flipped = !data.flipped;
    if (SceneObject* visual = VisualItem.Get())
        visual->SetLocalScale(data.flipped ? Vec3(-1, 1, 1) : Vec3(1));
}
