/*
 * Turns a "Type.Action" string into a call on an object's component. Problem checks the time and
 * the names without a scene, so the target path is first resolved in Invoke, which looks up the
 * action again on each call.
 */
#include "platform/animation/timeline/TimedCall.h"

#include "platform/SceneEvent.h"
#include "platform/SceneObject.h"
#include "platform/animation/timeline/TransformCurve.h"

namespace {
// The type and action of "Type.Action"; null type when either is unknown.
std::pair<const TypeInfo*, std::string> Split(const std::string& call) {
    // Only the first dot splits: "A.B.C" gives type A and action "B.C".
    size_t dot = call.find('.');
    if (dot == std::string::npos) return {nullptr, {}};
    const TypeInfo* type = TypeRegistry::Find(call.substr(0, dot));
    std::string action = call.substr(dot + 1);
    if (!type || !type->FindAction(action)) return {nullptr, action};
    return {type, action};
}
}  // namespace

std::string TimedCall::Problem() const {
    if (time < 0) return "a call's time is 0 or more";
    // Split gives a null type for a missing dot too, so this test comes first to tell the two
    // mistakes apart.
    if (call.find('.') == std::string::npos) return "'" + call + "' should be Type.Action";
    if (!Split(call).first) return "there is no action '" + call + "'";
    return {};
}

void TimedCall::Invoke(SceneObject& owner) const {
    auto [type, action] = Split(call);
    if (!type) throw std::runtime_error("there is no action '" + call + "'");
    SceneObject* at = FindBelow(owner, target);
    if (!at) throw std::runtime_error("no object at '" + target + "' for " + call);
    std::vector<DataNode> values;
    values.reserve(args.size());
    for (const std::string& arg : args) values.push_back(DataNode::Scalar(arg));
    InvokeMember(at, *type, action, values);
}
