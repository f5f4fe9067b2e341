#pragma once
// What the town file keeps of one placed item: its catalogue index, the cell it stands on (its lower
// left cell) and whether it is mirrored. GridObjectType is the layer an item sorts on once placed.
#include "platform/Enum.h"
#include "platform/Type.h"

ENUM(GridObjectType, Structure = 0, Detail = 1, Cover = 2)

struct GridItemData {
    static void Describe(Type<GridItemData>& type) { type.FIELD(id).FIELD(x).FIELD(y).FIELD(flipped); }

    int ID() const { return id; }
    void SetID(int v) { id = v; }
    int X() const { return x; }
    void SetX(int v) { x = v; }
    int Y() const { return y; }
    void SetY(int v) { y = v; }
    bool Flipped() const { return flipped; }
    void SetFlipped(bool v) { flipped = v; }

    int id = 0;  // index into DB_CityItems::Items
    int x = 0, y = 0;
    bool flipped = false;
};
