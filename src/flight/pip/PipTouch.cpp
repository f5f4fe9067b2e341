#include "flight/pip/PipTouch.h"

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"

bool PipTouch::IsPlayer(const Collider2D& other) {
    return other.HasTag("Player") && !other.HasTag("FX_Dust");
}

FlightControlled* PipTouch::FlyingPip(const Collider2D& other) {
    if (!IsPlayer(other)) return nullptr;
    // The run's own pip when a run controller knows it; otherwise the pip the collider belongs to.
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run && run->localCharacter()
                                ? run->localCharacter()
                                : other.Object().GetComponentInParent<FlightControlled>();
    return pip && pip->flightState == FlightControlled::Flight_States::flight ? pip : nullptr;
}
