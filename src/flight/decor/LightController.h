#pragma once
// A glow switched on and off by scene events; off from creation.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class LightController : public SceneComponent {
public:
    static void Describe(Type<LightController>& type);

    void TurnOn();
    void TurnOff();

    Ref<SceneObject> Glow;
    bool isOn = false;

private:
    void OnCreate() override { TurnOff(); }
};
