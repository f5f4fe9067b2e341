#pragma once
// The catalogue of what can be built in a town: item templates, each carrying a GridItem, a box
// collider (its footprint) and its pictures. Only `Items` is read; an item's id is its index there.
// The other three lists sort the same templates by kind for tools.
#include <string>
#include <vector>

#include "core/save/ElementCollection.h"
#include "platform/Resources.h"

class DB_CityItems : public DataAsset {
public:
    static void Describe(Type<DB_CityItems>& type) {
        type.FIELD(Items).FIELD(Structures).FIELD(Details).FIELD(Cover);
    }
    /// The template at `id`, or null for an id the catalogue does not hold.
    Template* ItemAt(int id) const {
        return id >= 0 && id < static_cast<int>(Items.size()) ? Items[static_cast<size_t>(id)] : nullptr;
    }

    std::vector<Template*> Items;
    std::vector<Template*> Structures, Details, Cover;
};

/// A building's name and what it costs in materials; authored, read by nothing yet.
struct BuildDetails {
    static void Describe(Type<BuildDetails>& type) { type.FIELD(buildName).FIELD(customCosts); }
    std::string buildName;
    std::vector<ElementCollection> customCosts;
};
