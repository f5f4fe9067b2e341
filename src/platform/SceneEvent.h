#pragma once
// An event wired in content: each entry calls an action (with arguments), sets a field or switches an
// object, on a target object, or on a service of any open scene found by its type.
//
//   onLit:
//     - {target: /Gate, call: GateTrigger.OpenGate}
//     - {target: Lamp, set: SpriteRenderer.color, value: "#ffd84a"}
//     - {target: /Door, active: false}
//     - {service: Pip_QuestController, call: StartQuest, args: [2]}
//
// Code may listen as well, like an Event<>.
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/SceneComponent.h"

class SceneEvent {
public:
    struct Entry {
        enum class Kind { Call, Set, Activate } kind = Kind::Call;
        Ref<SceneObject> target;
        const TypeInfo* type = nullptr;  // the component type, or the service's type
        bool service = false;
        std::string member;          // action or field
        std::vector<DataNode> args;  // arguments, or the value to set
        bool active = true;
        DataNode where;
    };

    void Raise();
    /// Whether anything listens: authored entries or code.
    bool HasListeners() const { return !entries.empty() || listeners.Count() > 0; }
    void Clear() {
        entries.clear();
        listeners.Clear();
    }

    std::vector<Entry> entries;
    Event<> listeners;
};

template <>
struct Codec<SceneEvent> {
    static constexpr const char* Name = "scene event";
    static void Load(SceneEvent* dst, const DataNode& n, LoadContext& ctx);
    static void Copy(SceneEvent* dst, const SceneEvent* src, CopyContext& ctx);
    static std::string Text(const SceneEvent* e);
};

/// Runs one authored call, as a scene event or the driver would: `member` on a component of `type`
/// on `target`, or on the first instance of `type` anywhere when `target` is null; a static action or
/// field needs neither. Throws ContentError or std::runtime_error on failure; returns the result text.
std::string InvokeMember(SceneObject* target, const TypeInfo& type, const std::string& member,
                         std::span<const DataNode> args);
std::string SetMember(SceneObject* target, const TypeInfo& type, const std::string& member,
                      const DataNode& value);
/// The first component of `type` in any open scene, active or not.
SceneComponent* FindInstance(const TypeInfo& type);
