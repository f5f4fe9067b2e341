/*
 * Waits for the player's first contact, swaps the two objects and schedules the touch hint through
 * the tutorial. Triggered blocks any further contact, and the collider is switched off as well.
 */
#include "quests/tutorial/EnableOnLanding.h"

#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "quests/tutorial/Tutorial.h"

void EnableOnLanding::Describe(Type<EnableOnLanding>& type) {
    type.FIELD(ChildToEnable).FIELD(ChildToDisable).FIELD(tutorial).FIELD(localCollider).FIELD(Triggered);
    type.ACTION(EnableTutorial).ACTION(EnableCharacter);
}

void EnableOnLanding::OnCreate() {
    // A collider bound in the scene wins over the one on this object.
    if (!localCollider) localCollider = GetComponent<Collider2D>();
    if (ChildToEnable) ChildToEnable->SetActive(false);
}

void EnableOnLanding::OnOverlapBegin(Collider2D& other) {
    if (Triggered || !other.HasTag("Player")) return;
    Triggered = true;
    if (ChildToEnable) ChildToEnable->SetActive(true);
    if (Collider2D* own = localCollider.Get()) own->SetEnabled(false);
    if (ChildToDisable) ChildToDisable->SetActive(false);
    // The method is named by a string, so renaming it means changing this line too.
    CallLater("EnableTutorial", kHintDelay);
}

void EnableOnLanding::EnableTutorial() {
    if (Tutorial* t = tutorial.Get()) t->ColliderTriggered(Tutorial::TutorialColl::Touch);
}
