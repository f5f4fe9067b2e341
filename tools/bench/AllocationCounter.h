#pragma once
// Counts heap allocations in the benchmark program, so that a benchmark can show that its steady
// state allocates nothing. The count covers every thread.
#include <cstdint>

namespace AllocationCounter {
uint64_t Count();
}
