/*
 * Turns overlap callbacks into registering and deregistering this zone with the DayNightCycle.
 * _isInside lets one visit register only once, although the stay callback keeps coming. The cycle
 * then reads the zone's optionalPreset.
 */
#include "hub/daynight/ColorTrigger.h"

#include "flight/pip/FlightControlled.h"
#include "hub/daynight/DayNightColorPreset.h"
#include "hub/daynight/DayNightCycle.h"
#include "platform/Collider2D.h"
#include "platform/Rigidbody2D.h"

void ColorTrigger::Describe(Type<ColorTrigger>& type) {
    type.FIELD(coll).FIELD(optionalPreset).FIELD(type).FIELD(_isInside).FIELD(_fcb);
    type.ACTION(TriggerColorTrigger);
}

void ColorTrigger::OnCreate() {
    if (!coll) coll = GetComponent<Collider2D>();
}

FlightControlled* ColorTrigger::FlownPip(Collider2D& other) {
    SceneObject* owner = &other.Object();
    // A collider attached to a body is judged by the body's object, so one on a child object still
    // leads to the pip's tag and components.
    if (Rigidbody2D* body = other.AttachedBody()) owner = &body->Object();
    if (!owner->HasTag("Player")) return nullptr;
    FlightControlled* pip = owner->GetComponent<FlightControlled>();
    if (!pip || !pip->pipInput || !pip->pipInput->IsActive()) return nullptr;
    return pip;
}

void ColorTrigger::TriggerColorTrigger() {
    // Without a cycle the zone still counts as entered, so it is not tried again during this
    // visit.
    if (DayNightCycle* cycle = DayNightCycle::Instance()) cycle->RegisterCollider(this);
    _isInside = true;
}

void ColorTrigger::OnOverlapBegin(Collider2D& other) {
    if (_isInside || !FlownPip(other)) return;
    TriggerColorTrigger();
}

void ColorTrigger::OnOverlapStay(Collider2D& other) {
    if (_isInside) return;
    // A pip that entered with its input off (a line-up pip being selected inside the zone) counts
    // from the step its input comes on.
    if (FlightControlled* pip = FlownPip(other)) {
        // Held only during the registration call, then cleared.
        _fcb = pip;
        TriggerColorTrigger();
        _fcb.Reset();
    }
}

void ColorTrigger::OnOverlapEnd(Collider2D& other) {
    if (!_isInside || !FlownPip(other)) return;
    if (DayNightCycle* cycle = DayNightCycle::Instance()) cycle->DeRegisterCollider(this);
    _isInside = false;
}
