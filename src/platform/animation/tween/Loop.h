#pragma once
#include <cstdint>

/// How a looping tween repeats. The numbers are authored in scenes.
enum class Loop : uint8_t {
    Restart = 0,      // jumps back to the start value each time
    Yoyo = 1,         // runs back to the start value along the same curve, then forward again
    Incremental = 2,  // each repetition carries on from where the last one ended
};
