#pragma once
// A colour zone of the day/night tint: while the flown pip is inside its trigger, the cycle takes the
// zone's own preset (or the cycle's inside preset). Only a pip whose touch input is on counts, so the
// pips standing in the line-up never move the tint.
#include "platform/Enum.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Collider2D;
class DayNightColorPreset;
class FlightControlled;

ENUM(ColorAreaType, Outside = 0, Inside = 1)

class ColorTrigger : public SceneComponent {
public:
    static void Describe(Type<ColorTrigger>& type);

    /// Registers the zone with the cycle at once, pip or not.
    void TriggerColorTrigger();

    Ref<Collider2D> coll;  // the zone's trigger, taken at creation
    DayNightColorPreset* optionalPreset = nullptr;
    ColorAreaType type = ColorAreaType::Inside;  // authored; the cycle does not read it
    bool _isInside = false;                      // registered with the cycle
    Ref<FlightControlled> _fcb;                  // the pip met while staying, until the zone registers

    /// Whether `other` is a flown pip: tagged Player, with a flight component whose input is on.
    static FlightControlled* FlownPip(Collider2D& other);

private:
    void OnCreate() override;
    void OnOverlapBegin(Collider2D& other) override;
    void OnOverlapStay(Collider2D& other) override;
    void OnOverlapEnd(Collider2D& other) override;
};
