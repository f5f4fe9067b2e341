#pragma once
// A call by name at a moment of a timeline or an animator clip: an action of a component on an object.
#include <string>
#include <vector>

#include "platform/Type.h"

class SceneObject;

struct TimedCall {
    static void Describe(Type<TimedCall>& type) { type.FIELD(time).FIELD(target).FIELD(call).FIELD(args); }
    float time = 0;      // seconds
    std::string target;  // path below the owner; empty: the owner
    std::string call;    // "Type.Action"
    std::vector<std::string> args;

    /// Empty when the type and its action exist, else what is wrong.
    std::string Problem() const;
    /// Throws ContentError or std::runtime_error when the target or the action is missing.
    void Invoke(SceneObject& owner) const;
};
