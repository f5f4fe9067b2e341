#pragma once
// A marker some buttons carry; it holds nothing and does nothing.
#include "platform/SceneComponent.h"

class TriggerButton : public SceneComponent {
public:
    static void Describe(Type<TriggerButton>&) {}
};
