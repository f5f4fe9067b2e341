#pragma once
// Makes the renderers on this object and below sort as one: the group takes its place by its own
// layer, order and depth, and its renderers sort among themselves inside it.
#include <string>

#include "platform/SceneComponent.h"

class SortingGroup : public SceneComponent {
public:
    static void Describe(Type<SortingGroup>& type) { type.FIELD(sortingLayer).FIELD(sortingOrder); }
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};
