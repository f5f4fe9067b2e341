/*
 * Advances an index through the presets, writes the chosen one into the zone and has the cycle
 * choose again.
 */
#include "hub/daynight/ColorTriggerAdjuster.h"

#include "hub/daynight/ColorTrigger.h"
#include "hub/daynight/DayNightColorPreset.h"
#include "hub/daynight/DayNightCycle.h"

void ColorTriggerAdjuster::Describe(Type<ColorTriggerAdjuster>& type) {
    type.FIELD(presets).FIELD(_start).FIELD(trigger).ACTION(Increment);
}

void ColorTriggerAdjuster::OnCreate() {
    if (!trigger) trigger = GetComponent<ColorTrigger>();
}

// Index 0 is taken as already in force and is not written here: with three presets, two calls
// apply entries 1 and 2, and a third does nothing.
void ColorTriggerAdjuster::Increment() {
    if (_start + 1 >= static_cast<int>(presets.size())) return;
    ++_start;
    if (ColorTrigger* zone = trigger.Get()) zone->optionalPreset = presets[static_cast<size_t>(_start)];
    // Must follow the write above, because the cycle reads optionalPreset from its current zone
    // during this call.
    if (DayNightCycle* cycle = DayNightCycle::Instance()) cycle->AdjustColorPreset();
}
