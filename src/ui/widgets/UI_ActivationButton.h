#pragma once
// Marks the buttons that wake a robot; it does nothing itself.
#include "platform/SceneComponent.h"

class UI_ActivationButton : public SceneComponent {
public:
    static void Describe(Type<UI_ActivationButton>&) {}
};
