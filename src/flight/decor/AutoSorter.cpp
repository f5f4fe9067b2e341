/*
 * Gives the sprites beneath the object draw orders by depth: a greater z yields a lower order,
 * with a random shift that can separate sprites at equal depth.
 */
#include "flight/decor/AutoSorter.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"

void AutoSorter::Describe(Type<AutoSorter>& type) {
    type.FIELD(layer).FIELD(_multiplyer);
    type.ACTION(GetRenderers).ACTION(SetLayerOrder);
}

void AutoSorter::GetRenderers() {
    renderers.clear();
    for (SpriteRenderer* r : Object().GetComponentsInChildren<SpriteRenderer>()) renderers.emplace_back(r);
}

void AutoSorter::SetLayerOrder() {
    GetRenderers();
    for (Ref<SpriteRenderer>& ref : renderers)
        if (SpriteRenderer* r = ref.Get()) {
            // With _multiplyer at 10, a z of 1.5 gives 30, so the order lands around -30.
            int n = int(std::lround(r->Object().Position().z * 2 * float(_multiplyer)));
            r->sortingOrder = -(n + Random::Range(-_multiplyer, _multiplyer));
        }
}
