#pragma once
// Project-wide names from content/project.yaml: tags, layers and their collision table, sorting layers,
// and the scenes the app opens first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ProjectSettings {
    std::vector<std::string> tags;
    std::vector<std::string> layers;         // index = layer number, at most 32
    std::vector<std::string> sortingLayers;  // drawn in this order
    /// Pairs of layer numbers that never collide.
    std::vector<std::pair<int, int>> ignoredCollisions;
    std::string bootScene = "Boot";
    /// Opened in place of the boot scene on a first launch, when set.
    std::string firstRunScene;
    /// The scene the content check builds every template into (one holding the main UI); empty: the
    /// scene its last load leaves open.
    std::string templateScene;

    static const ProjectSettings& Get();
    static void Load(const std::string& contentRoot);
    static bool IsTag(std::string_view tag);
    /// -1 when there is no such layer.
    static int Layer(std::string_view name);
    static int SortingLayer(std::string_view name);
    static bool LayersCollide(int a, int b);
    /// Rises on every Load, so that whatever keeps a rank looked up by name knows to look again.
    static uint32_t Version();
};
