/*
 * Pushes the object away from the player during overlap, through the rigid body when OnStart found
 * one and by setting the position otherwise.
 */
#include "flight/hazards/Chaser.h"

#include "platform/Collider2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void Chaser::Describe(Type<Chaser>& type) { type.FIELD(moveSpeed).FIELD(rb2d).FIELD(differenceInPos); }

void Chaser::OnStart() { rb2d = GetComponent<Rigidbody2D>(); }

void Chaser::OnOverlapStay(Collider2D& other) {
    if (!other.HasTag("Player")) return;
    Vec2 own = Vec2(Position());
    differenceInPos = own - Vec2(other.Object().Position());
    // With moveSpeed 2, a gap of 3 units and a 0.02 s step, the move is 0.12 units; at a gap of
    // zero it stays put.
    Vec2 to = own + differenceInPos * moveSpeed * Time::fixedDeltaTime;
    if (Rigidbody2D* body = rb2d.Get())
        body->MoveTo(to);
    else
        SetPosition(Vec3(to, Position().z));
}
