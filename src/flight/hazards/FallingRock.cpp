/*
 * Switches its object off at creation and repositions it at each enabling, measuring from the
 * world origin when there is no parent.
 */
#include "flight/hazards/FallingRock.h"

#include "platform/SceneObject.h"

void FallingRock::OnCreate() { Object().SetActive(false); }

void FallingRock::OnEnabled() {
    SceneObject* parent = Object().Parent();
    SetPosition((parent ? parent->Position() : Vec3(0)) + startPos_offset);
}
