#pragma once
// A named position of a listener, kept for level tools; nothing in play reads it.
#include <string>

#include "platform/Math.h"
#include "platform/Type.h"

struct TriggerListenerStates {
    static void Describe(Type<TriggerListenerStates>& type) { type.FIELD(Name).FIELD(Position); }
    std::string Name;
    Vec3 Position{0};
};
