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
    static RecycledBlocks* blocks = [] {
        auto* made = new RecycledBlocks;
        // A few blocks of every size up to 1 KiB are there from the start, carved from one
        // allocation (never given back, as kept blocks are not), so that the first tween or routine
        // of a kind made in play finds one too.
        constexpr std::size_t kStep = 16, kLargest = 1024, kEach = 3;  // sizes as the blocks' steps
        std::size_t bytes = 0;
        for (std::size_t size = kStep; size <= kLargest; size += kStep) bytes += size * kEach;
        auto* slab = static_cast<char*>(::operator new(bytes));
        for (std::size_t size = kStep; size <= kLargest; size += kStep)
            for (std::size_t i = 0; i < kEach; ++i, slab += size) made->Give(slab, size);
        return made;
    }();
    return *blocks;
}
