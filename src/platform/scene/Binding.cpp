/*
 * Lets text paths reach into the running game: "Type.member" or "Object/Type.member" can be read,
 * written or called. Parse splits a path into type, object and members, Resolve turns that into an
 * address with its codec, and the codec converts to and from text; Call hands the parsed target to
 * InvokeMember instead. Tap locators, pressable listers and stats are functions that other code
 * registers and that are run on request. Reset drops these and the cached name lookups; App's
 * constructor calls it before installing its systems, so what they register stays.
 */
#include "platform/Binding.h"

#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "platform/DataNode.h"
#include "platform/Scene.h"
#include "platform/SceneEvent.h"
#include "platform/SceneObject.h"
#include "platform/Type.h"
#include "platform/scene/SceneWorld.h"
#include "platform/scene/TreeChanges.h"

namespace {
std::vector<Binding::TapLocator> g_locators;
std::vector<Binding::PressableLister> g_listers;
std::vector<std::pair<std::string, std::function<long long()>>> g_stats;

// Depth first, the object itself before its children, so the first match in tree order wins when
// names repeat. Inactive objects match too.
SceneObject* FindByName(const SceneObject& o, std::string_view name) {
    if (o.Name() == name) return const_cast<SceneObject*>(&o);
    for (const auto& c : o.Children())
        if (SceneObject* found = FindByName(*c, name)) return found;
    return nullptr;
}

SceneObject* SearchObjectNamed(const std::vector<Scene*>& open, std::string_view name) {
    for (Scene* s : open) {
        // A name with a slash is tried as a path first; if that fails, the whole text is still
        // compared with single object names. Both are done scene by scene, so a match in an
        // earlier scene wins.
        if (name.find('/') != std::string_view::npos)
            if (SceneObject* o = s->Find(name)) return o;
        for (const auto& r : s->Roots())
            if (SceneObject* o = FindByName(*r, name)) return o;
    }
    return nullptr;
}

// What a search by name found (or that it found nothing), kept while the same scenes are open and no
// object has been made, destroyed, renamed or moved since: a script that waits on a named object
// reads it every frame.
struct FoundByName {
    Ref<SceneObject> object;
    bool found = false;
    uint64_t changes = 0;
    std::vector<Scene*> open;
};
std::unordered_map<std::string, FoundByName> g_foundByName;

SceneObject* FindObjectNamed(std::string_view name) {
    std::vector<Scene*> open = Scenes::Open();
    const uint64_t changes = TreeChanges();
    auto kept = g_foundByName.find(std::string(name));
    // The kept answer holds only while both the change counter and the list of open scenes are the
    // same. The scene pointers are just compared, never followed, so one to a closed scene does no
    // harm.
    if (kept != g_foundByName.end() && kept->second.changes == changes && kept->second.open == open) {
        SceneObject* o = kept->second.object.Get();
        // A remembered miss is returned as null without a search. An object that was found but no
        // longer resolves falls through to a new search.
        if (o || !kept->second.found) return o;
    }
    SceneObject* o = SearchObjectNamed(open, name);
    g_foundByName[std::string(name)] = {o, o != nullptr, changes, std::move(open)};
    return o;
}

struct Target {
    const TypeInfo* type = nullptr;
    SceneObject* object = nullptr;  // when named
    std::vector<std::string> members;
};

// "Canvas/Panel/Label.style.size" gives the type "Label", the object "Canvas/Panel" and the
// members "style" and "size": the first dot ends the head, and the last slash in the head splits
// off the type. An object name in such a path can therefore contain slashes but no dot. A
// malformed path or unknown type throws PathError, while an object that is not there throws a
// runtime_error, which keeps the two apart for the caller.
Target Parse(std::string_view path) {
    Target t;
    std::string_view head = path;
    size_t dot = path.find('.');
    if (dot == std::string_view::npos)
        throw Binding::PathError("expected Type.member in '" + std::string(path) + "'");
    head = path.substr(0, dot);
    std::string_view rest = path.substr(dot + 1);
    size_t slash = head.rfind('/');
    std::string typeName(slash == std::string_view::npos ? head : head.substr(slash + 1));
    t.type = TypeRegistry::Find(typeName);
    if (!t.type) throw Binding::PathError("unknown type '" + typeName + "'");
    if (slash != std::string_view::npos) {
        std::string_view objectName = head.substr(0, slash);
        t.object = FindObjectNamed(objectName);
        if (!t.object) throw std::runtime_error("no object named '" + std::string(objectName) + "'");
    }
    while (!rest.empty()) {
        size_t d = rest.find('.');
        t.members.emplace_back(rest.substr(0, d));
        rest = d == std::string_view::npos ? std::string_view{} : rest.substr(d + 1);
    }
    return t;
}

/// "Name/Transform.member": where a named object stands and whether it is on, read only. Objects
/// keep their placement outside any component, so it has no field of its own to read.
std::optional<std::string> ReadTransform(std::string_view path) {
    constexpr std::string_view kTransform = "/Transform.";
    size_t at = path.find(kTransform);
    // Nothing returned means the path is not of this form, and Get goes on to Parse.
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view objectName = path.substr(0, at);
    // All that follows is one member name, so "Door/Transform.position.x" asks for "position.x"
    // and throws.
    std::string member(path.substr(at + kTransform.size()));
    SceneObject* o = FindObjectNamed(objectName);
    if (!o) throw std::runtime_error("no object named '" + std::string(objectName) + "'");
    auto text = [](const auto& value) { return CodecFor<std::decay_t<decltype(value)>>().text(&value); };
    if (member == "position") return text(o->Position());
    if (member == "localPosition") return text(o->LocalPosition());
    if (member == "euler") return text(o->Euler());
    if (member == "activeSelf") return text(o->ActiveSelf());
    if (member == "activeInHierarchy") return text(o->ActiveInHierarchy());
    throw Binding::PathError("Transform has no member '" + member +
                             "' (it has: position, localPosition, euler, activeSelf, activeInHierarchy)");
}

/// The address and codec of the value `t` names.
std::pair<void*, const FieldCodec*> Resolve(const Target& t) {
    const FieldInfo* f = t.type->FindField(t.members.at(0));
    if (!f) {
        std::string known;
        for (const FieldInfo& field : t.type->fields) known += (known.empty() ? "" : ", ") + field.name;
        throw Binding::PathError(t.type->name + " has no field '" + t.members[0] +
                                 "' (it has: " + (known.empty() ? "none" : known) + ")");
    }
    void* self = nullptr;
    // A static field needs no instance and is addressed with a null self. Otherwise the component
    // comes from the named object or, when none was named, from FindInstance.
    if (!f->IsStatic()) {
        if (!t.type->isComponent)
            throw std::runtime_error(t.type->name + "." + f->name + " belongs to no instance");
        SceneComponent* c = t.object ? t.object->GetComponent(*t.type) : FindInstance(*t.type);
        if (!c)
            throw std::runtime_error("no " + t.type->name +
                                     (t.object ? " on " + t.object->Path() : " in any open scene"));
        // The component may be of a type derived from the one in the path. The field is looked up
        // again in its actual type because `self` is made by that type's fromComponent, and the
        // two have to belong together.
        if (const FieldInfo* own = c->GetType().FindField(f->name)) f = own;
        self = c->GetType().fromComponent(c);
    }
    void* at = f->Address(self);
    const FieldCodec* codec = f->codec;
    // Each further member steps into the value before it: the codec's child function gives the
    // address of the part and, through `next`, the codec to read it with. A codec without such a
    // function has no parts, so going deeper throws.
    for (size_t i = 1; i < t.members.size(); ++i) {
        const FieldCodec* next = nullptr;
        void* child = codec->child ? codec->child(at, t.members[i], &next) : nullptr;
        if (!child) throw std::runtime_error("no '" + t.members[i] + "' in " + codec->typeName);
        at = child;
        codec = next;
    }
    // The address points into the live object, so it has to be used before anything can destroy or
    // move that value.
    return {at, codec};
}
}  // namespace

namespace Binding {
std::string Get(std::string_view path) {
    // Scenes kept across loads are left out and the names are sorted, so the answer does not
    // depend on load order: "Hud,Level1".
    if (path == "App.scenes") {
        std::vector<std::string> names;
        for (Scene* s : Scenes::Open())
            if (!s->IsKeptAcrossLoads()) names.push_back(s->Name());
        std::sort(names.begin(), names.end());
        std::string out;
        for (size_t i = 0; i < names.size(); ++i) out += (i ? "," : "") + names[i];
        return out;
    }
    if (auto placed = ReadTransform(path)) return *placed;
    Target t = Parse(path);
    // Counts of lists read as fields too.
    if (t.members.size() > 1 && (t.members.back() == "Count" || t.members.back() == "Length")) {
        Target list = t;
        list.members.pop_back();
        auto [at, codec] = Resolve(list);
        DataNode parsed = DataNode::Parse(codec->text(at), "value");
        if (parsed.IsList()) return std::to_string(parsed.Items().size());
        if (parsed.IsMap()) return std::to_string(parsed.Entries().size());
    }
    auto [at, codec] = Resolve(t);
    return codec->text(at);
}

std::string Set(std::string_view path, std::string_view value) {
    Target t = Parse(path);
    auto [at, codec] = Resolve(t);
    DataNode node = DataNode::Parse(value, "value");
    LoadContext ctx;
    ctx.immediate = true;
    codec->load(at, node, ctx);
    // The value is read back instead of echoing the input, so the caller sees what the field holds
    // after loading.
    return codec->text(at);
}

std::string Call(std::string_view path, const std::vector<std::string>& args) {
    Target t = Parse(path);
    if (t.members.size() != 1) throw std::runtime_error("expected Type.Action");
    std::vector<DataNode> nodes;
    for (const auto& a : args) nodes.push_back(DataNode::Parse(a, "argument"));
    // The object is null when the path names none; InvokeMember receives it that way.
    return InvokeMember(t.object, *t.type, t.members[0], nodes);
}

void AddTapLocator(TapLocator locator) { g_locators.push_back(std::move(locator)); }
std::optional<Vec2> LocateTap(std::string_view name, std::string& why) {
    // Locators are asked in the order they were added and the first position wins. If none has
    // one, `why` ends as the last reason given, or as this general text. It may hold a reason even
    // on success, so it means something only when nothing is returned.
    why = "no object named '" + std::string(name) + "' can be touched";
    for (auto& l : g_locators) {
        std::string reason;
        if (auto p = l(name, reason)) return p;
        if (!reason.empty()) why = reason;
    }
    return std::nullopt;
}
void AddPressableLister(PressableLister lister) { g_listers.push_back(std::move(lister)); }
std::vector<Vec2> Pressables() {
    std::vector<Vec2> out;
    for (auto& l : g_listers) l(out);
    return out;
}
void AddStat(std::string name, std::function<long long()> read) {
    g_stats.emplace_back(std::move(name), std::move(read));
}
// The two built-in counts come first, then the added stats in their order. Each is read anew at
// every call, and the scene world must exist by then.
std::vector<std::pair<std::string, long long>> Stats() {
    std::vector<std::pair<std::string, long long>> out;
    out.emplace_back("objects", SceneWorld::Get().ObjectCount());
    out.emplace_back("routines", SceneWorld::Get().RoutineCount());
    for (auto& [n, f] : g_stats) out.emplace_back(n, f());
    return out;
}
void Reset() {
    // The cache has to go as well: its entries are judged by a counter and scene pointers that
    // belong to the scenes of the app before.
    g_foundByName.clear();
    g_locators.clear();
    g_listers.clear();
    g_stats.clear();
}
}  // namespace Binding
