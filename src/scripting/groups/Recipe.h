#pragma once
// One way of triggering a listener: the groups that must all be on at once.
#include <vector>

#include "platform/Type.h"

struct Recipe {
    static void Describe(Type<Recipe>& type) { type.FIELD(RecipeID).FIELD(GroupNums); }
    int RecipeID = 0;  // the recipe number its listener's entries share
    std::vector<int> GroupNums;
};
