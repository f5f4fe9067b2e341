#pragma once
// What a tween belongs to. Killing "a target's tweens" matches the key; once `alive` says no, the
// tween dies quietly (no callbacks: they would reach into the destroyed owner).
#include <cstdint>
#include <string>

struct TweenTarget {
    uint64_t key = 0;                                 // 0: belongs to nothing, never matched by a kill
    bool (*alive)(uint64_t key) = nullptr;            // null: lives until it ends
    std::string (*describe)(uint64_t key) = nullptr;  // names it in fault messages (a scene path)

    bool IsAlive() const { return !alive || alive(key); }
    std::string Describe() const { return describe ? describe(key) : std::string("a tween"); }
    bool operator==(const TweenTarget& other) const { return key == other.key; }
};
