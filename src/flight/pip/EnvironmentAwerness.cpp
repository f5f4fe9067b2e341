/*
 * Keeps the contact-point count of the latest stay callback, replacing the one before.
 */
#include "flight/pip/EnvironmentAwerness.h"

#include "platform/Collider2D.h"

void EnvironmentAwerness::OnContactStay(const Contact2D& contact) { amount = contact.pointCount; }
