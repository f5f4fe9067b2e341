#pragma once
// One cell of a hex town's grid: its three hex coordinates and what stands on it.
#include "platform/Math.h"
#include "platform/Type.h"

struct S_Hex {
    static void Describe(Type<S_Hex>& type) {
        type.FIELD(hexIDx).FIELD(hexIDy).FIELD(hexIDz).FIELD(isFree).FIELD(isBuildable);
        type.FIELD(currentlyInDevelopment);
    }

    S_Hex() = default;
    /// The coordinates are `_id`'s components with their fractions dropped (toward zero).
    S_Hex(Vec3 _id, bool _isFree, bool _isBuildable, bool _inDevelopment);

    int hexIDx = 0, hexIDy = 0, hexIDz = 0;
    bool isFree = false;                  // no building stands on the cell
    bool isBuildable = false;             // the cell may be built on
    bool currentlyInDevelopment = false;  // a building is under way on it
};
