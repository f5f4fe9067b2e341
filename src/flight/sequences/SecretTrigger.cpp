/*
 * Sets IsTriggered when the player enters and never clears it.
 */
#include "flight/sequences/SecretTrigger.h"

#include "flight/pip/PipTouch.h"

void SecretTrigger::OnOverlapBegin(Collider2D& other) {
    if (PipTouch::IsPlayer(other)) IsTriggered = true;
}
