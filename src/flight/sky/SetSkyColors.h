#pragma once
// A level's sky settings, handed to the main camera's SkyBoxColor at start.
#include "flight/sky/SkyColorSettings.h"
#include "platform/SceneComponent.h"

class SetSkyColors : public SceneComponent {
public:
    static void Describe(Type<SetSkyColors>& type) { type.FIELD(skyColorSettings); }

    SkyColorSettings skyColorSettings;

private:
    void OnStart() override;
};
