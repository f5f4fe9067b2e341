#pragma once
// Keeps a set of level objects hidden: off when it is enabled, and off again whenever the pip enters
// its trigger.
#include <vector>

#include "platform/SceneComponent.h"

class CollectableRange : public SceneComponent {
public:
    static void Describe(Type<CollectableRange>& type) { type.FIELD(CollectablesInRange); }

    std::vector<Ref<SceneObject>> CollectablesInRange;

private:
    void OnEnabled() override { HideAll(); }
    void OnOverlapBegin(Collider2D& other) override;
    void HideAll();
};
