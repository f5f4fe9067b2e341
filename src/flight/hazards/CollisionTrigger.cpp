/*
 * Passes a player's contact on to the toxic bubble found among its parents at start; without a
 * bubble, or for a contact without a collider, nothing happens.
 */
#include "flight/hazards/CollisionTrigger.h"

#include "flight/hazards/GP_ToxicBubble.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"

void CollisionTrigger::Describe(Type<CollisionTrigger>& type) { type.FIELD(bubble); }

void CollisionTrigger::OnStart() { bubble = Object().GetComponentInParent<GP_ToxicBubble>(); }

void CollisionTrigger::OnContactBegin(const Contact2D& contact) {
    if (contact.other && contact.other->HasTag("Player") && bubble)
        bubble->SwitchState(GP_ToxicBubble::States::Exploded);
}
