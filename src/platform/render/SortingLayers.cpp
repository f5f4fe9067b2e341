/*
 * Ranks layers by their place in the list, earliest lowest; unknown names rank as "Default".
 */
#include "platform/SortingLayers.h"

#include <algorithm>

// {"Back", "Front"} becomes {"Default", "Back", "Front"}, so "Front" ranks 2.
SortingLayers::SortingLayers(std::vector<std::string> names) : _names(std::move(names)) {
    if (std::find(_names.begin(), _names.end(), "Default") == _names.end())
        _names.insert(_names.begin(), "Default");
}

int SortingLayers::Rank(std::string_view name) const {
    for (size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name) return int(i);
    // Ends after one more call, since the constructor guarantees the name.
    return Rank("Default");
}

bool SortingLayers::Has(std::string_view name) const {
    return std::find(_names.begin(), _names.end(), name) != _names.end();
}
