#pragma once
// Memory for small objects that are made and dropped all through play (tween nodes, the frames of
// routines): a freed block is kept, by its size in steps of 16 bytes, for the next object of about
// that size instead of going back to the heap, so a game that has warmed up makes them without
// allocating. Blocks larger than the largest step come from the heap as usual. What is kept stays
// until the program ends: at most as many blocks of each size as were alive at once.
#include <cstddef>
#include <mutex>

class RecycledBlocks {
public:
    void* Take(std::size_t size);
    void Give(void* block, std::size_t size) noexcept;

private:
    static constexpr std::size_t kGrain = 16, kSizes = 128;
    struct FreeBlock {
        FreeBlock* next;
    };
    static std::size_t Step(std::size_t size) { return (size + kGrain - 1) / kGrain; }
    FreeBlock* _free[kSizes] = {};
    std::mutex _lock;  // objects may be made on a loading thread
};

/// The blocks kept for RecycledAllocator, shared by every container that uses one.
RecycledBlocks& SharedRecycledBlocks();

/// For the small containers inside such objects (a shake's offsets in a tween): their storage comes
/// from the shared recycled blocks, so it outlives the object for the next one that needs as much.
template <class T>
struct RecycledAllocator {
    using value_type = T;
    RecycledAllocator() = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(SharedRecycledBlocks().Take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { SharedRecycledBlocks().Give(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const RecycledAllocator<U>&) const noexcept {
        return true;
    }
};
