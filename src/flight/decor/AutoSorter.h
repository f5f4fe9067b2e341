#pragma once
// Sorts the sprites below its object by depth, with a little random spread so that sprites at one
// depth do not flicker against each other: order = -(round(z * 2 * _multiplyer) + r), r in
// [-_multiplyer, _multiplyer).
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class SpriteRenderer;

class AutoSorter : public SceneComponent {
public:
    static void Describe(Type<AutoSorter>& type);

    void GetRenderers();
    void SetLayerOrder();

    std::string layer;  // kept from the level files; read by nothing
    std::vector<Ref<SpriteRenderer>> renderers;
    int _multiplyer = 10;
};
