/*
 * Keeps _isactive in step with the player entering and leaving, ignoring other colliders.
 */
#include "flight/sequences/LevelEnd_Dialog.h"

#include "flight/pip/PipTouch.h"

void LevelEnd_Dialog::OnOverlapBegin(Collider2D& other) {
    if (PipTouch::IsPlayer(other)) _isactive = true;
}

void LevelEnd_Dialog::OnOverlapEnd(Collider2D& other) {
    if (PipTouch::IsPlayer(other)) _isactive = false;
}
