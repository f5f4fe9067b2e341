#pragma once
// Counts heap allocations in the benchmark program, so that a benchmark can show that its steady
// state allocates nothing. Count covers every thread; ThisThread only the calling one, which leaves
// out the sound mixer's and the GL driver's own threads.
#include <cstdint>

namespace AllocationCounter {
uint64_t Count();
uint64_t ThisThread();
}  // namespace AllocationCounter
