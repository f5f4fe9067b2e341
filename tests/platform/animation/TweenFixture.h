#pragma once
// A tween system of its own per test, targets that can be destroyed, and a frame loop to drive it.
#include <gtest/gtest.h>

#include <set>

#include "platform/TweenAnimation.h"

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Destroyed().clear(); }

    static std::set<uint64_t>& Destroyed() {
        static std::set<uint64_t> keys;
        return keys;
    }
    static bool Alive(uint64_t key) { return !Destroyed().contains(key); }
    static TweenTarget Target(uint64_t key) { return {key, &Alive}; }
    static void Destroy(uint64_t key) { Destroyed().insert(key); }

    /// `frames` frames of `seconds` each, game time and real time alike.
    void Run(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) system.Update(seconds, seconds);
    }
    /// A tween is first updated the frame it is made, which takes no time; this is that frame.
    void FirstFrame() { system.Update(0, 0); }

    TweenSystem system;
};
