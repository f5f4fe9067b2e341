#pragma once
// A grid of hex cells as an older town game describes it (Game::grid). The build grid does not use
// it: its cells are GridObjects. The constructor takes the cells and keeps none of them.
#include <vector>

#include "hub/towns/records/S_Hex.h"
#include "platform/Type.h"

class Grid {
public:
    static void Describe(Type<Grid>& type) { type.FIELD(Hex); }

    Grid() = default;
    explicit Grid(const std::vector<S_Hex>&) {}

    std::vector<S_Hex> Hex;
};
