#include "platform/ContentCheck.h"

#include "platform/Log.h"
#include "platform/Project.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/scene/SceneWorld.h"

namespace {
std::vector<std::pair<std::string, std::function<void(std::vector<std::string>&)>>>& Checks() {
    static std::vector<std::pair<std::string, std::function<void(std::vector<std::string>&)>>> checks;
    return checks;
}

/// Runs `load`, turning content errors and faults it causes into problems.
void Try(std::vector<std::string>& problems, const std::string& what, const std::function<void()>& load) {
    int faults = Log::FaultCount();
    try {
        load();
    } catch (const std::exception& e) {
        problems.push_back(e.what());
    }
    if (Log::FaultCount() > faults) problems.push_back(what + ": " + Log::FirstFault());
}
}  // namespace

namespace ContentCheck {
void Add(std::string name, std::function<void(std::vector<std::string>& problems)> check) {
    for (auto& [n, c] : Checks())
        if (n == name) {
            c = std::move(check);
            return;
        }
    Checks().emplace_back(std::move(name), std::move(check));
}

std::vector<std::string> Run() {
    std::vector<std::string> problems;
    Log::SetQuiet(true);
    // Every level and scene loads once, levels first.
    for (const char* folder : {"levels", "scenes"})
        for (const auto& scene : Resources::List(folder, ".yaml"))
            Try(problems, std::string(folder) + "/" + scene, [&] {
                Scenes::Load(scene, SceneLoadMode::Replace);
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
            if (!info || !info->isAsset)
                throw ContentError(*type, "unknown kind of data asset '" + type->Text() + "'");
            Resources::LoadAny(info->name, d);
        });
    for (auto& [name, check] : Checks()) Try(problems, name, [&] { check(problems); });
    Log::SetQuiet(false);
    return problems;
}
}  // namespace ContentCheck
