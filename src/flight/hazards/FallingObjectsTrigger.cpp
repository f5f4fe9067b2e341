/*
 * Collects the rigid bodies below it at start and freezes them straight away; SetFallingObject
 * later undoes the kinematic and trigger settings on the same list.
 */
#include "flight/hazards/FallingObjectsTrigger.h"

#include "platform/Collider2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneObject.h"

void FallingObjectsTrigger::Describe(Type<FallingObjectsTrigger>& type) {
    type.ACTION(SetFallingObject).ACTION(DisableFallingObjects);
}

void FallingObjectsTrigger::OnStart() {
    fallingObject.clear();
    for (Rigidbody2D* body : Object().GetComponentsInChildren<Rigidbody2D>())
        fallingObject.emplace_back(body);
    DisableFallingObjects();
}

void FallingObjectsTrigger::DisableFallingObjects() {
    for (Ref<Rigidbody2D>& ref : fallingObject)
        if (Rigidbody2D* body = ref.Get()) {
            body->SetKinematic(true);
            // Both speeds are zeroed so a body neither drifts while held nor carries old motion
            // into its release.
            body->SetVelocity({0, 0});
            body->SetAngularVelocity(0);
            if (Collider2D* c = body->GetComponent<Collider2D>()) c->SetTrigger(true);
        }
}

void FallingObjectsTrigger::SetFallingObject() {
    for (Ref<Rigidbody2D>& ref : fallingObject)
        if (Rigidbody2D* body = ref.Get()) {
            // Made solid before the body turns dynamic, so it does not start its fall as a mere
            // trigger.
            if (Collider2D* c = body->GetComponent<Collider2D>()) c->SetTrigger(false);
            body->SetKinematic(false);
        }
}
