#pragma once
// Switches its own object off when anything enters its trigger volume.
#include "platform/SceneComponent.h"

class QuestTriggerDisabler : public SceneComponent {
public:
    static void Describe(Type<QuestTriggerDisabler>&) {}

private:
    void OnVolumeEnter(TriggerVolume&) override;
};
