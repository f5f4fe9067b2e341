/*
 * Hooks rigs into the resource system: an asset kind "Rig" with its loader, the two rig components
 * and a content check. Loader and check build the same path under the content root and read it
 * through ReadFile. The loader stops at the first problem in a file, while the check collects the
 * problems of every listed rig.
 */
#include "platform/animation/rig/RigAsset.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ContentCheck.h"
#include "platform/SceneComponent.h"
#include "platform/animation/rig/RigAnimation.h"
#include "platform/animation/rig/RigLoader.h"
#include "platform/animation/rig/RigRenderer.h"
#include "platform/scene/Prefetch.h"

namespace {
// A file that cannot be opened gives empty text, which the parser then reports as not being a map.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

void RegisterRigTypes() {
    TypeInfo& info = TypeRegistry::Add("Rig");
    TypeSlot<RigAsset>::info = &info;
    Resources::AddLoader("Rig", [](std::string_view path) -> std::unique_ptr<Asset> {
        std::string shown = "rigs/" + std::string(path) + ".yaml";
        std::string file = Resources::ContentRoot() + "/" + shown;
        if (!std::filesystem::exists(file)) throw ContentError("there is no rig '" + std::string(path) + "'");
        try {
            // The parser's own error becomes a ContentError, so a missing rig and a malformed one
            // reach the caller as the same exception type.
            return std::make_unique<RigAsset>(LoadRig(ReadFile(file), shown));
        } catch (const RigLoadError& e) {
            throw ContentError(e.what());
        }
    });
    // It reads its own file and nothing else: a scene loading in the background reads its rigs ahead.
    Resources::MayLoadOnAnyThread("Rig");
    RegisterComponent<RigAnimation>("RigAnimation");
    RegisterComponent<RigRenderer>("RigRenderer");
    ContentCheck::Add("rigs", [](std::vector<std::string>& problems) {
        for (const std::string& path : Resources::List("rigs", ".yaml")) {
            std::string shown = "rigs/" + path + ".yaml";
            for (std::string& problem : ValidateRig(ReadFile(Resources::ContentRoot() + "/" + shown), shown))
                problems.push_back(std::move(problem));
        }
    });
}
