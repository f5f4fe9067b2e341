/*
 * Events written in content as lists of entries, each of which calls an action, sets a field or
 * switches an object on or off. Loading checks names and argument counts against the type
 * registry, then resolves the targets and defers the check that they hold the needed component.
 * Raising works through the entries in order, using InvokeMember and SetMember, and then raises
 * the listeners added in code. Those two functions find the component themselves, on the target
 * or, without one, in the open scenes.
 */
#include "platform/SceneEvent.h"

#include "platform/Log.h"
#include "platform/Scene.h"

namespace {
// Depth first, with the object itself before its children: for a root with children A and B, a
// match below A wins over one on B.
SceneComponent* FindIn(const SceneObject& o, const TypeInfo& type) {
    if (SceneComponent* c = o.GetComponent(type)) return c;
    for (const auto& child : o.Children())
        if (SceneComponent* c = FindIn(*child, type)) return c;
    return nullptr;
}

// Splits at the last dot, so "A.B.Open" gives type "A.B" and member "Open". Text without a dot
// gives a null type, which lets the caller keep the type named by the entry's service.
std::pair<const TypeInfo*, std::string> SplitMember(const DataNode& n) {
    const std::string& text = n.Text();
    size_t dot = text.rfind('.');
    if (dot == std::string::npos) return {nullptr, text};
    const TypeInfo* type = TypeRegistry::Find(text.substr(0, dot));
    if (!type) throw ContentError(n, "unknown type '" + text.substr(0, dot) + "'");
    return {type, text.substr(dot + 1)};
}
}  // namespace

// Takes the first match in the order of open scenes and their roots. Whether the object is active
// plays no part, so a component on an inactive object can be returned.
SceneComponent* FindInstance(const TypeInfo& type) {
    for (Scene* s : Scenes::Open())
        for (const auto& r : s->Roots())
            if (SceneComponent* c = FindIn(*r, type)) return c;
    return nullptr;
}

namespace {
// Finds the object pointer that a member is used on. For a static member it returns null and
// leaves *component as it was, so callers start that at null and can tell the cases apart. A
// component that can't be found is an exception.
void* Self(SceneObject* target, const TypeInfo& type, bool isStatic, SceneComponent** component) {
    if (isStatic) return nullptr;
    SceneComponent* c = target ? target->GetComponent(type) : FindInstance(type);
    if (!c)
        throw std::runtime_error(
            fmt::format("no {} {}", type.name, target ? "on " + target->Path() : "in any open scene"));
    *component = c;
    // The component may be of a type derived from the one asked for, so the conversion goes
    // through its own type.
    return c->GetType().fromComponent(c);
}
}  // namespace

std::string InvokeMember(SceneObject* target, const TypeInfo& type, const std::string& member,
                         std::span<const DataNode> args) {
    const ActionInfo* a = type.FindAction(member);
    if (!a) throw std::runtime_error(fmt::format("{} has no action '{}'", type.name, member));
    SceneComponent* c = nullptr;
    void* self = type.isComponent ? Self(target, type, a->isStatic, &c) : nullptr;
    // The pointer from Self fits the component's own type, so the action must come from that type
    // too. If a derived type registers its own version of the action, that is the one invoked.
    if (c && c->GetType().FindAction(member) != a) a = c->GetType().FindAction(member);
    LoadContext ctx;
    ctx.immediate = true;
    // With a component in hand the context gets the object that owns it, which matters when it was
    // found by search and target is null. For a static action or a type that is no component, the
    // context keeps the target, which may be null.
    ctx.object = c ? &c->Object() : target;
    ctx.scene = ctx.object ? ctx.object->GetScene() : nullptr;
    return a->invoke(self, args, ctx);
}

// Follows the same path as InvokeMember, then loads the value in place through the field's codec.
// The result is the field's text read back after loading, so it shows what was stored and not what
// was passed in.
std::string SetMember(SceneObject* target, const TypeInfo& type, const std::string& member,
                      const DataNode& value) {
    const FieldInfo* f = type.FindField(member);
    if (!f) throw std::runtime_error(fmt::format("{} has no field '{}'", type.name, member));
    SceneComponent* c = nullptr;
    void* self = type.isComponent ? Self(target, type, f->IsStatic(), &c) : nullptr;
    if (c) {
        // The field's address is worked out from a pointer of the component's own type, so the
        // field is looked up there again, with the first lookup as fallback.
        if (const FieldInfo* own = c->GetType().FindField(member)) f = own;
        self = c->GetType().fromComponent(c);
    }
    LoadContext ctx;
    ctx.immediate = true;
    ctx.object = c ? &c->Object() : target;
    ctx.scene = ctx.object ? ctx.object->GetScene() : nullptr;
    void* at = f->Address(self);
    f->codec->load(at, value, ctx);
    return f->codec->text(at);
}

void SceneEvent::Raise() {
    // Entries may destroy or replace this event's owner; work on a copy.
    std::vector<Entry> copy = entries;
    for (const Entry& e : copy) {
        try {
            SceneObject* target = e.target.Get();
            // Without a target or service, Set and Activate entries are passed over quietly. Calls
            // go on to the switch, because a static action needs no object.
            if (!e.service && !target && e.kind != Entry::Kind::Call) continue;
            switch (e.kind) {
                case Entry::Kind::Activate:
                    target->SetActive(e.active);
                    break;
                case Entry::Kind::Set:
                    SetMember(target, *e.type, e.member, e.args.at(0));
                    break;
                case Entry::Kind::Call:
                    // A component call whose target is gone must stop here: InvokeMember would
                    // take the null target as a request to search the open scenes and could run
                    // the action on some other object.
                    if (!e.service && !target && e.type && e.type->isComponent) {
                        const ActionInfo* a = e.type->FindAction(e.member);
                        if (!a || !a->isStatic) continue;  // the target is gone
                    }
                    InvokeMember(target, *e.type, e.member, e.args);
                    break;
            }
        } catch (const std::exception& ex) {
            // A failing entry is logged with its place in the content and the loop goes on, so
            // later entries and the listeners still run.
            Log::Fault(e.where.Where(), ex.what());
        }
    }
    listeners.Raise();
}

void Codec<SceneEvent>::Load(SceneEvent* dst, const DataNode& n, LoadContext& ctx) {
    dst->entries.clear();
    if (n.IsNull()) return;
    if (!n.IsList()) codec::Expected(n, "a list of calls ({target: ..., call: Type.Action})");
    // References into the list are taken once it is complete, so that it does not move under them.
    std::vector<std::pair<size_t, DataNode>> targets;
    // Each item is checked as far as possible before it is stored. An error leaves the entries
    // read so far in place, since the old list was cleared at the start.
    for (const auto& item : n.Items()) {
        if (!item.IsMap()) codec::Expected(item, "{target: path, call: Type.Action}");
        SceneEvent::Entry e;
        e.where = item;
        const DataNode* target = item.Find("target");
        const DataNode* service = item.Find("service");
        const DataNode* call = item.Find("call");
        const DataNode* set = item.Find("set");
        const DataNode* active = item.Find("active");
        // Unknown keys are refused so that a misspelt one, such as "arg", is reported and not
        // silently ignored.
        for (const auto& [k, v] : item.Entries())
            if (k != "target" && k != "service" && k != "call" && k != "set" && k != "active" &&
                k != "args" && k != "value")
                throw ContentError(
                    v, "unknown key '" + k + "' (use target, service, call, args, set, value, active)");
        if (service) {
            e.service = true;
            e.type = TypeRegistry::Find(service->Text());
            if (!e.type) throw ContentError(*service, "unknown type '" + service->Text() + "'");
        }
        // The first of call, set and active that is present decides the kind; if an item has more
        // than one, the later ones are ignored.
        if (call) {
            e.kind = SceneEvent::Entry::Kind::Call;
            auto [type, member] = SplitMember(*call);
            // A type written in the member text takes precedence over the service's type, which
            // stays in force when only the member is given.
            if (type) e.type = type;
            e.member = member;
            if (!e.type) throw ContentError(*call, "expected Type.Action");
            const ActionInfo* a = e.type->FindAction(e.member);
            if (!a) throw ContentError(*call, e.type->name + " has no action '" + e.member + "'");
            // A single value may be written without a list: args: 5 counts as one argument. With
            // args left out the count is zero, which fits only an action without parameters.
            if (const DataNode* args = item.Find("args")) {
                if (args->IsList())
                    e.args = args->Items();
                else
                    e.args = {*args};
            }
            if (e.args.size() != a->parameters.size())
                throw ContentError(*call, fmt::format("{}.{} takes {} argument(s), {} given", e.type->name,
                                                      e.member, a->parameters.size(), e.args.size()));
        } else if (set) {
            e.kind = SceneEvent::Entry::Kind::Set;
            auto [type, member] = SplitMember(*set);
            if (type) e.type = type;
            e.member = member;
            if (!e.type) throw ContentError(*set, "expected Type.field");
            if (!e.type->FindField(e.member))
                throw ContentError(*set, e.type->name + " has no field '" + e.member + "'");
            const DataNode* value = item.Find("value");
            if (!value) throw ContentError(item, "'set' needs a 'value'");
            e.args = {*value};
        } else if (active) {
            e.kind = SceneEvent::Entry::Kind::Activate;
            e.active = codec::ParseBool(*active);
        } else {
            throw ContentError(item, "expected call, set or active");
        }
        if (target) {
            dst->entries.push_back(e);
            size_t index = dst->entries.size() - 1;
            targets.emplace_back(index, *target);
        } else {
            if (!service && e.kind == SceneEvent::Entry::Kind::Activate)
                throw ContentError(item, "'active' needs a target");
            // Only a static action can do without an object. A service passes because its
            // component is searched for when the event is raised.
            if (!service && e.type && e.type->isComponent && e.kind == SceneEvent::Entry::Kind::Call &&
                !e.type->FindAction(e.member)->isStatic)
                throw ContentError(item, "a call of a component needs a target or a service");
            dst->entries.push_back(e);
        }
    }
    for (auto& [index, item] : targets) {
        Codec<Ref<SceneObject>>::Load(&dst->entries[index].target, item, ctx);
        // The entry must exist once the reference is resolved; check it then.
        ctx.Defer([dst, index, item = dst->entries[index].where] {
            SceneEvent::Entry& entry = dst->entries[index];
            if (entry.type && entry.type->isComponent && entry.target) {
                const ActionInfo* a = entry.kind == SceneEvent::Entry::Kind::Call
                                          ? entry.type->FindAction(entry.member)
                                          : nullptr;
                // Activate works on the object itself and a static action on none, so only the
                // remaining kinds need the component to be there. An entry whose target is still
                // empty skips the check.
                bool needsComponent = entry.kind != SceneEvent::Entry::Kind::Activate && !(a && a->isStatic);
                if (needsComponent && !entry.target->GetComponent(*entry.type))
                    throw ContentError(item, entry.target->Path() + " has no " + entry.type->name);
            }
        });
    }
}

void Codec<SceneEvent>::Copy(SceneEvent* dst, const SceneEvent* src, CopyContext& ctx) {
    dst->entries = src->entries;
    // The entries were copied whole, so their targets still refer to what the source refers to.
    // Running each through the reference codec in place lets the copy context adjust it. Listeners
    // are not copied; dst keeps its own.
    for (auto& e : dst->entries) Codec<Ref<SceneObject>>::Copy(&e.target, &e.target, ctx);
}

std::string Codec<SceneEvent>::Text(const SceneEvent* e) {
    return fmt::format("{} call(s), {} listener(s)", e->entries.size(), e->listeners.Count());
}
