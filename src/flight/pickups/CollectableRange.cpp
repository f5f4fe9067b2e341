/*
 * Switches the listed objects off again at each entry of the pip, skipping list entries that are
 * empty.
 */
#include "flight/pickups/CollectableRange.h"

#include "flight/pip/PipTouch.h"
#include "platform/SceneObject.h"

void CollectableRange::OnOverlapBegin(Collider2D& other) {
    if (PipTouch::IsPlayer(other)) HideAll();
}

void CollectableRange::HideAll() {
    for (const Ref<SceneObject>& o : CollectablesInRange)
        if (o) o->SetActive(false);
}
