#pragma once
// A level's special collectible picture; the level's score panel shows it once the level is finished.
#include "platform/SceneComponent.h"
#include "platform/SpriteRenderer.h"

class CollectableObject : public SceneComponent {
public:
    static void Describe(Type<CollectableObject>& type) {
        type.FIELD(Collectable).ACTION(CollectableActive).ACTION(SetCollectableActive);
    }

    /// Whether the picture's object is on; false without a picture.
    bool CollectableActive() const { return Collectable && Collectable->Object().ActiveSelf(); }
    void SetCollectableActive(bool on) {
        if (Collectable) Collectable->Object().SetActive(on);
    }

    Ref<SpriteRenderer> Collectable;
};
