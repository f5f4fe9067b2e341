#include "platform/Ref.h"

#include <vector>

namespace {
struct Slot {
    Referable* target = nullptr;
    uint32_t generation = 1;
};

// Index 0 stays unused so that a default RefId never resolves.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
int g_live = 0;
uint64_t g_gone = 0;
}  // namespace

Referable::Referable() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
        // Room for every slot to be free at once, so that a destruction in play never allocates.
        if (free.capacity() < slots.capacity()) free.reserve(slots.capacity());
    }
    slots[index].target = this;
    _id = {index, slots[index].generation};
    ++g_live;
}

Referable::~Referable() {
    Slot& slot = Slots()[_id.index];
    slot.target = nullptr;
    ++slot.generation;
    FreeSlots().push_back(_id.index);
    --g_live;
    ++g_gone;
}

Referable* Referable::Resolve(RefId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
}

int Referable::LiveCount() { return g_live; }
uint64_t Referable::GoneCount() { return g_gone; }
