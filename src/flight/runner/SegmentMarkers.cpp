/*
 * Both markers look up their owning segment at creation, then each reacts to one tag and ignores
 * other colliders.
 */
#include "flight/runner/SegmentMarkers.h"

#include "flight/runner/ObjectPool.h"
#include "flight/runner/PoolObject.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"

void SegmentMarker::Describe(Type<SegmentMarker>& type) { type.FIELD(objectOwner).FIELD(ToEnable); }

void SegmentMarker::OnCreate() { objectOwner = Object().GetComponentInParent<PoolObject>(); }

void SegmentMarker::EnableExtras() {
    for (const Ref<SceneObject>& extra : ToEnable)
        if (SceneObject* o = extra.Get()) o->SetActive(true);
}

void Enabler::OnOverlapBegin(Collider2D& other) {
    if (!other.HasTag("EnableTrigger")) return;
    if (PoolObject* owner = objectOwner.Get()) owner->Object().SetActive(true);
    EnableExtras();
}

void Disabler::OnOverlapBegin(Collider2D& other) {
    if (!other.HasTag("DisableTrigger")) return;
    // The extras go on before the recycle, which switches the segment off, may destroy it, and may
    // even lay it again before returning.
    EnableExtras();
    PoolObject* owner = objectOwner.Get();
    if (!owner) return;
    if (ObjectPool* pool = owner->OwnerPool.Get()) pool->RecycleObject(owner);
}
