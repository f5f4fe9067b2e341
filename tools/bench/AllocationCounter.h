#pragma once
// Counts heap allocations in the benchmark program, so that a benchmark can show that its steady
// state allocates nothing. Count covers every thread; ThisThread only the calling one, which leaves
// out the sound mixer's and the GL driver's own threads.
#include <cstdint>
#include <string>
#include <vector>

namespace AllocationCounter {
/// False in a build with the address sanitizer, which keeps its own operator new (and its checks of
/// it): nothing is counted there.
bool Counting();
uint64_t Count();
uint64_t ThisThread();

/// While on, each allocation on the calling thread keeps its call stack (up to a few thousand), for
/// finding who allocates; Traces gives them, one text line a stack of addresses, and forgets them.
void Trace(bool on);
std::vector<std::string> Traces();
}  // namespace AllocationCounter
