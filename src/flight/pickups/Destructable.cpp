/*
 * Hides the pot by switching off its renderer alone, so the object and its trigger stay active.
 * The next enable shows it again, and a pot without a renderer still plays its effects.
 */
#include "flight/pickups/Destructable.h"

#include "flight/fx/FX_Manager.h"
#include "flight/pip/PipTouch.h"
#include "platform/Collider2D.h"

void Destructable::OnEnabled() {
    if (_renderer && !_renderer->Enabled()) _renderer->SetEnabled(true);
}

void Destructable::OnOverlapBegin(Collider2D& other) {
    if (!other.HasTag("Player")) return;
    if (_renderer && _renderer->Enabled()) _renderer->SetEnabled(false);
    // Every entry shows both effects again, a pot already broken included.
    if (FX_Manager* fx = FX_Manager::Current()) {
        fx->FX_Placement(FX_Manager::kPotteryBreak, Position());
        fx->FX_Placement(FX_Manager::kPickup, Position());
    }
}
