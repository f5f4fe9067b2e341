#pragma once
// Makes the renderers on this object and below sort as one: the group takes its place by its own
// layer, order and depth, and its renderers sort among themselves inside it.
#include <cstdint>
#include <string>

#include "platform/SceneComponent.h"

class SortingGroup : public SceneComponent {
public:
    static void Describe(Type<SortingGroup>& type) { type.FIELD(sortingLayer).FIELD(sortingOrder); }
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    SortingGroup();
    ~SortingGroup() override;
    /// Rises whenever a group is made or goes away, so that renderers keeping the group they sort
    /// under know to search again.
    static uint32_t Generation();
};
