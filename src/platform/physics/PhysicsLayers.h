#pragma once
// The 32 named collision layers and which pairs of them meet. A layer mask has bit n set for layer n.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class PhysicsLayers {
public:
    static constexpr int kCount = 32;
    static constexpr uint32_t kAll = 0xffffffffu;

    /// Every layer meets every other, layer 0 is "Default", the rest are unnamed.
    PhysicsLayers();

    void SetName(int layer, std::string_view name);
    const std::string& Name(int layer) const;
    /// -1 for a name no layer carries.
    int IndexOf(std::string_view name) const;
    /// Bits of the named layers; an unknown name adds nothing and is logged.
    uint32_t MaskOf(std::initializer_list<std::string_view> names) const;

    /// Symmetric: a meets b exactly when b meets a.
    void SetMeets(int a, int b, bool meets);
    bool Meets(int a, int b) const;
    /// The layers that layer `layer` meets.
    uint32_t MeetsMask(int layer) const;

    static bool Valid(int layer) { return layer >= 0 && layer < kCount; }

private:
    std::array<std::string, kCount> _names;
    std::array<uint32_t, kCount> _meets;
};
