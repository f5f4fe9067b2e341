/*
 * Reads project.yaml into one settings object for the whole process and answers lookups from it.
 * Layers and sorting layers are known by their position in their lists, so reordering a list
 * changes the numbers. Load fills a local copy first and then publishes it, raising the version so
 * that holders of such a number can tell that it may be stale.
 */
#include "platform/Project.h"

#include <filesystem>

#include "platform/DataNode.h"
#include "platform/Log.h"

namespace {
ProjectSettings g_settings;
uint32_t g_version = 0;

// A missing key gives an empty list; a key that holds something other than a list is an error.
std::vector<std::string> Names(const DataNode& root, const char* key) {
    std::vector<std::string> out;
    if (const DataNode* list = root.Find(key)) {
        if (!list->IsList()) throw ContentError(*list, std::string("expected a list of ") + key);
        for (const auto& n : list->Items()) out.push_back(n.Text());
    }
    return out;
}
}  // namespace

const ProjectSettings& ProjectSettings::Get() { return g_settings; }

void ProjectSettings::Load(const std::string& contentRoot) {
    ProjectSettings s;
    std::string path = contentRoot + "/project.yaml";
    if (std::filesystem::exists(path)) {
        DataNode root = DataNode::ParseFile(path, "project.yaml");
        s.tags = Names(root, "tags");
        s.layers = Names(root, "layers");
        s.sortingLayers = Names(root, "sortingLayers");
        // Thrown before anything is published, so the earlier settings stay in force.
        if (s.layers.size() > 32) throw ContentError(*root.Find("layers"), "at most 32 layers");
        if (const DataNode* n = root.Find("bootScene")) s.bootScene = n->Text();
        if (const DataNode* n = root.Find("firstRunScene")) s.firstRunScene = n->Text();
        if (const DataNode* n = root.Find("templateScene")) s.templateScene = n->Text();
        g_settings = s;  // so that Layer() below sees the names
        // A load that reads a file raises the version twice, so compare it for a change and do not
        // count loads by it.
        ++g_version;
        if (const DataNode* ignore = root.Find("ignoreCollisions")) {
            for (const auto& pair : ignore->Items()) {
                if (!pair.IsList() || pair.Items().size() != 2)
                    throw ContentError(pair, "expected [layer, layer]");
                // With layers [Default, Player, Enemy], the pair [Player, Enemy] is stored as (1,
                // 2).
                int a = Layer(pair.Items()[0].Text()), b = Layer(pair.Items()[1].Text());
                if (a < 0 || b < 0) throw ContentError(pair, "unknown layer");
                s.ignoredCollisions.emplace_back(a, b);
            }
        }
    }
    // Also reached when there is no project file, so index 0 exists in both lists.
    if (s.layers.empty()) s.layers = {"Default"};
    if (s.sortingLayers.empty()) s.sortingLayers = {"Default"};
    g_settings = s;
    ++g_version;
}

bool ProjectSettings::IsTag(std::string_view tag) {
    for (const auto& t : g_settings.tags)
        if (t == tag) return true;
    return false;
}

int ProjectSettings::Layer(std::string_view name) {
    for (size_t i = 0; i < g_settings.layers.size(); ++i)
        if (g_settings.layers[i] == name) return static_cast<int>(i);
    return -1;
}

uint32_t ProjectSettings::Version() { return g_version; }

int ProjectSettings::SortingLayer(std::string_view name) {
    for (size_t i = 0; i < g_settings.sortingLayers.size(); ++i)
        if (g_settings.sortingLayers[i] == name) return static_cast<int>(i);
    return -1;
}

bool ProjectSettings::LayersCollide(int a, int b) {
    // A pair counts in either order, so content lists it once.
    for (auto [x, y] : g_settings.ignoredCollisions)
        if ((x == a && y == b) || (x == b && y == a)) return false;
    return true;
}
