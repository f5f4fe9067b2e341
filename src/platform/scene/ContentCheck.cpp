/*
 * Loads the project's levels, scenes, templates and data assets one after another and returns what
 * went wrong as a list of messages. Each load runs inside Try, so that one broken file doesn't
 * stop the rest. While Run is going, NoteCarried gathers the names of types met in content, and
 * UnplacedTypes then compares them with the lists set by RequirePlaced. Checks registered through
 * Add run last. The state is global to the file and has no lock.
 */
#include "platform/ContentCheck.h"

#include <set>

#include "platform/Log.h"
#include "platform/Project.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/scene/Registrations.h"
#include "platform/scene/SceneWorld.h"

namespace {
// A static inside the function exists by the first call, so Add works even from static
// initialisers of other files.
std::vector<std::pair<std::string, std::function<void(std::vector<std::string>&)>>>& Checks() {
    static std::vector<std::pair<std::string, std::function<void(std::vector<std::string>&)>>> checks;
    return checks;
}

bool g_running = false;
std::set<std::string> g_carried;
std::vector<std::string> g_required;
std::map<std::string, std::string> g_placedByCode;

/// Whether content carried `type` or a type declared to derive from it.
bool Carried(const TypeInfo& type) {
    for (const std::string& name : g_carried)
        if (const TypeInfo* carried = TypeRegistry::Find(name); carried && carried->IsA(type)) return true;
    return false;
}

/// Every required component type that no loaded scene or template carried.
void UnplacedTypes(std::vector<std::string>& problems) {
    for (const std::string& name : g_required) {
        const TypeInfo* type = TypeRegistry::Find(name);
        if (!type || !type->isComponent || !type->createComponent) continue;
        if (g_placedByCode.contains(name) || Carried(*type)) continue;
        problems.push_back("no scene or template carries the component type '" + name +
                           "': place it where it belongs, or remove it");
    }
    // The reverse test goes by exact name: a carried subtype doesn't contradict a base type listed
    // as placed by code.
    for (const auto& [name, why] : g_placedByCode)
        if (g_carried.contains(name))
            problems.push_back("the component type '" + name + "' is listed as placed by code only (" + why +
                               "), yet content carries it");
}

/// Runs `load`, turning content errors and faults it causes into problems.
void Try(std::vector<std::string>& problems, const std::string& what, const std::function<void()>& load) {
    // Faults are logged rather than thrown, so they show only as a rise in the count; a load that
    // both throws and faults adds two problems.
    int faults = Log::FaultCount();
    try {
        load();
    } catch (const std::exception& e) {
        problems.push_back(e.what());
    }
    if (Log::FaultCount() > faults) problems.push_back(what + ": " + Log::FirstFault());
}
}  // namespace

void ForgetPlacedRequirements() {
    g_required.clear();
    g_placedByCode.clear();
}

namespace ContentCheck {
void Add(std::string name, std::function<void(std::vector<std::string>& problems)> check) {
    // A name already taken gets the new check in its old place, so registering twice doesn't run
    // it twice.
    for (auto& [n, c] : Checks())
        if (n == name) {
            c = std::move(check);
            return;
        }
    Checks().emplace_back(std::move(name), std::move(check));
}

bool Running() { return g_running; }

void NoteCarried(const std::string& name) {
    if (g_running) g_carried.insert(name);
}

void RequirePlaced(const std::function<void()>& registerTypes,
                   std::map<std::string, std::string> placedByCode) {
    g_required.clear();
    for (const TypeInfo* type : RecordRegistrations(registerTypes))
        if (type->isComponent) g_required.push_back(type->name);
    g_placedByCode = std::move(placedByCode);
}

std::vector<std::string> Run() {
    std::vector<std::string> problems;
    Log::SetQuiet(true);
    g_running = true;
    g_carried.clear();
    // Every level and scene loads once, levels first.
    for (const char* folder : {"levels", "scenes"})
        for (const auto& scene : Resources::List(folder, ".yaml"))
            Try(problems, std::string(folder) + "/" + scene, [&] {
                Scenes::Load(scene, SceneLoadMode::Replace);
                // Done inside Try, so that a fault raised while objects are destroyed is reported
                // under this scene's name.
                SceneWorld::Get().DestroyPending();
            });
    // Templates are built into the project's template scene, else whatever scene the last load left
    // open, or the kept one.
    if (const std::string& into = ProjectSettings::Get().templateScene; !into.empty())
        Try(problems, "scenes/" + into, [&] {
            Scenes::Load(into, SceneLoadMode::Replace);
            SceneWorld::Get().DestroyPending();
        });
    Scene* scratch = Scenes::Open().empty() ? nullptr : Scenes::Open().front();
    for (const auto& t : Resources::List("templates", ".yaml"))
        Try(problems, "templates/" + t, [&] {
            Template* source = Resources::Load<Template>(t);
            Scene& into = scratch ? *scratch : SceneWorld::Get().KeptScene();
            SceneObject* o = into.Spawn(*source, nullptr, Vec3(0));
            o->Destroy();
            SceneWorld::Get().DestroyPending();
        });
    for (const auto& d : Resources::List("data", ".yaml"))
        Try(problems, "data/" + d, [&] {
            DataNode node =
                DataNode::ParseFile(Resources::ContentRoot() + "/data/" + d + ".yaml", "data/" + d + ".yaml");
            const DataNode* type = node.Find("type");
            if (!type) throw ContentError(node, "expected 'type:' naming the kind of data asset");
            TypeInfo* info = TypeRegistry::Find(type->Text());
            // The file itself names its kind, and that has to be a registered asset type before
            // LoadAny is asked.
            if (!info || !info->isAsset)
                throw ContentError(*type, "unknown kind of data asset '" + type->Text() + "'");
            Resources::LoadAny(info->name, d);
        });
    // Has to follow the loads above, since g_carried is complete only then, and comes before the
    // registered checks, so what those load doesn't count as placed.
    UnplacedTypes(problems);
    // A check adds its own problems and may also throw or log faults. It must not call Add, which
    // could move the vector being looped over.
    for (auto& [name, check] : Checks()) Try(problems, name, [&] { check(problems); });
    g_running = false;
    Log::SetQuiet(false);
    return problems;
}
}  // namespace ContentCheck
