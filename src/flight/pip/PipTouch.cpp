#include "flight/pip/PipTouch.h"

#include "flight/pip/FlightControlled.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"

bool PipTouch::IsPlayer(const Collider2D& other) {
    return other.HasTag("Player") && !other.HasTag("FX_Dust");
}

FlightControlled* PipTouch::FlyingPip(const Collider2D& other) {
    if (!IsPlayer(other)) return nullptr;
    FlightControlled* pip = other.Object().GetComponentInParent<FlightControlled>();
    return pip && pip->flightState == FlightControlled::Flight_States::flight ? pip : nullptr;
}
