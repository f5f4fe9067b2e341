#pragma once
// Random numbers from one seeded generator, so that a seed gives the same run.
#include <cstdint>

namespace Random {
/// Uniform in [min, max].
float Range(float min, float max);
/// Uniform in [min, max); equal bounds give min.
int Range(int min, int max);
/// Uniform in [0, 1].
float Value();
void Seed(uint64_t seed);
}  // namespace Random
