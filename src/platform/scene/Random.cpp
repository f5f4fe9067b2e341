/*
 * Draws from one shared engine that starts from a fixed seed, so a run making the same calls in
 * the same order gets the same numbers.
 */
#include "platform/Random.h"

#include <random>

namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(1);
    return engine;
}
}  // namespace

namespace Random {
float Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // The upper bound is exclusive, so it is moved one step up to let max itself come out.
    std::uniform_real_distribution<double> d(min, std::nextafter(static_cast<double>(max), 1e300));
    return static_cast<float>(std::min<double>(d(Engine()), max));
}

int Range(int min, int max) {
    // Here max is left out: Range(0, 3) gives 0, 1 or 2. An empty range gives min and draws
    // nothing.
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}

float Value() { return Range(0.0f, 1.0f); }

void Seed(uint64_t seed) { Engine().seed(seed); }
}  // namespace Random
