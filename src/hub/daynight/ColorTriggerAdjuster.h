#pragma once
// Steps a colour zone through a list of presets, one step a call, stopping at the last: a place of the
// hub that brightens as the player opens it up.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class ColorTrigger;
class DayNightColorPreset;

class ColorTriggerAdjuster : public SceneComponent {
public:
    static void Describe(Type<ColorTriggerAdjuster>& type);

    /// The next preset of the list into the zone, and the cycle chooses again; nothing at the last.
    void Increment();

    std::vector<DayNightColorPreset*> presets;
    int _start = 0;  // the index of the preset in force
    Ref<ColorTrigger> trigger;

private:
    void OnCreate() override;
};
