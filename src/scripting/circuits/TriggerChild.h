#pragma once
// A piece of a switch circuit: it changes state when the circuit fires and goes back on a reset.
#include "platform/SceneComponent.h"

class TriggerChild : public SceneComponent {
public:
    static void Describe(Type<TriggerChild>& type) { type.ACTION(Triggered).ACTION(ResetObject); }
    virtual void Triggered() = 0;
    virtual void ResetObject() = 0;
};
