/*
 * Compares this frame's visibility with the last frame's and asks the owner's pool to recycle the
 * segment on the change from seen to unseen.
 */
#include "flight/runner/BecameInvisible.h"

#include "flight/runner/ObjectPool.h"
#include "flight/runner/PoolObject.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"

void BecameInvisible::Describe(Type<BecameInvisible>& type) { type.FIELD(objectOwner).FIELD(_seen); }

void BecameInvisible::OnCreate() { objectOwner = Object().GetComponentInParent<PoolObject>(); }

void BecameInvisible::OnAfterFrame() {
    const Renderer* renderer = GetComponent<Renderer>();
    const Camera* camera = Camera::Main();
    if (!renderer || !camera) return;
    bool seen = camera->Sees(renderer->WorldBounds());
    // A segment laid ahead of the view starts with _seen false, so being out of view counts only
    // once it has been in view.
    bool left = _seen && !seen;
    _seen = seen;
    if (!left) return;
    Log::Info("Not visible!");
    if (!objectOwner) objectOwner = Object().GetComponentInParent<PoolObject>();
    PoolObject* owner = objectOwner.Get();
    if (!owner) return;
    if (ObjectPool* pool = owner->OwnerPool.Get()) pool->RecycleObject(owner);
}
