/*
 * Passes the zone's `type` to its Tutorial when an object tagged Player enters, then turns its own
 * collider off.
 */
#include "quests/tutorial/TutorialTrigger.h"

#include "platform/Collider2D.h"
#include "platform/SceneObject.h"

void TutorialTrigger::Describe(Type<TutorialTrigger>& type) {
    type.FIELD(type).FIELD(tutorial).FIELD(localCollider);
}

void TutorialTrigger::OnCreate() {
    if (!tutorial) tutorial = Object().GetComponentInParent<Tutorial>();
    if (!localCollider) localCollider = GetComponent<Collider2D>();
}

void TutorialTrigger::OnOverlapBegin(Collider2D& other) {
    if (!other.HasTag("Player")) return;
    if (Tutorial* t = tutorial.Get()) t->ColliderTriggered(type);
    // Runs even if no Tutorial was found, so the zone is spent either way.
    if (Collider2D* own = localCollider.Get()) own->SetEnabled(false);
}
