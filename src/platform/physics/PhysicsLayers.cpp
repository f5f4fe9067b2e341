/*
 * Holds 32 layer names and a table of 32 masks that says which layers meet. The setters log an
 * out-of-range layer and change nothing; the getters answer it with an empty name or with no
 * meeting at all.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/Log.h"

PhysicsLayers::PhysicsLayers() {
    _meets.fill(kAll);
    _names[0] = "Default";
}

void PhysicsLayers::SetName(int layer, std::string_view name) {
    if (!Valid(layer)) {
        Log::Fault("physics layers", fmt::format("layer {} is out of range 0..31", layer));
        return;
    }
    _names[layer] = std::string(name);
}

const std::string& PhysicsLayers::Name(int layer) const {
    static const std::string none;
    return Valid(layer) ? _names[layer] : none;
}

int PhysicsLayers::IndexOf(std::string_view name) const {
    // Unnamed layers hold empty names, so an empty search would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (_names[i] == name) return i;
    return -1;
}

uint32_t PhysicsLayers::MaskOf(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = IndexOf(name);
        if (layer < 0)
            Log::Warning("physics layers: no layer is called '{}'", name);
        else
            mask |= 1u << layer;
    }
    return mask;
}

void PhysicsLayers::SetMeets(int a, int b, bool meets) {
    if (!Valid(a) || !Valid(b)) {
        Log::Fault("physics layers", fmt::format("layer pair {}, {} is out of range 0..31", a, b));
        return;
    }
    // Both rows change together because Meets reads only row a: for layers 3 and 5, row 3 takes
    // bit 5 and row 5 takes bit 3.
    if (meets) {
        _meets[a] |= 1u << b;
        _meets[b] |= 1u << a;
    } else {
        _meets[a] &= ~(1u << b);
        _meets[b] &= ~(1u << a);
    }
}

bool PhysicsLayers::Meets(int a, int b) const { return Valid(a) && Valid(b) && (_meets[a] & (1u << b)) != 0; }

uint32_t PhysicsLayers::MeetsMask(int layer) const { return Valid(layer) ? _meets[layer] : 0; }
