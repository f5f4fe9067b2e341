#include "platform/scene/RecycledBlocks.h"

#include <new>

void* RecycledBlocks::Take(std::size_t size) {
    const std::size_t step = Step(size);
    if (step >= kSizes) return ::operator new(size);
    {
        std::lock_guard lock(_lock);
        if (FreeBlock* block = _free[step]) {
            _free[step] = block->next;
            return block;
        }
    }
    return ::operator new(step* kGrain);
}

void RecycledBlocks::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t step = Step(size);
    if (step >= kSizes) return ::operator delete(block);
    std::lock_guard lock(_lock);
    auto* free = static_cast<FreeBlock*>(block);
    free->next = _free[step];
    _free[step] = free;
}

RecycledBlocks& SharedRecycledBlocks() {
    // Never destroyed: objects freed while the program ends still give their blocks back.
    static RecycledBlocks* blocks = new RecycledBlocks;
    return *blocks;
}
