#pragma once
// Named sorting layers in drawing order; a renderer sorts by its layer's rank first.
#include <string>
#include <string_view>
#include <vector>

class SortingLayers {
public:
    /// Only "Default".
    SortingLayers() : _names{"Default"} {}
    /// Back to front. "Default" is added at the front when missing.
    explicit SortingLayers(std::vector<std::string> names);

    /// The rank of a layer; an unknown name ranks as "Default".
    int Rank(std::string_view name) const;
    bool Has(std::string_view name) const;
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::vector<std::string> _names;
};
