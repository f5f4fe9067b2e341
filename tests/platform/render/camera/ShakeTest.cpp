// Shakes: how far they go, how they end, and how constant ones stop.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Random.h"
#include "platform/render/camera/CameraShaker.h"

namespace {
// Common settings with only the duration and the strength of each axis left open; tests change
// single fields on the result.
ShakeSettings Settings(float duration, Vec2 strength) {
    ShakeSettings s;
    s.duration = duration;
    s.strength = strength;
    s.vibrato = 10;
    s.randomness = 30;
    s.smoothness = 0.5f;
    return s;
}
}  // namespace

TEST(Shake, OneOffStaysWithinItsStrengthDiesAwayAndEnds) {
    // The fixed seed gives the same random points in each run, so the peaks compared below do not
    // vary.
    Random::Seed(3);
    ShakeMotion m(Settings(1.0f, {2, 0.5f}), false);
    float earlyPeak = 0, latePeak = 0;
    int frames = 0;
    while (m.Advance(0.01f, 0.01f)) {
        ++frames;
        const Vec2 o = m.Offset();
        EXPECT_LE(std::abs(o.x), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(o.y), 0.5f + 1e-4f);
        (frames < 30 ? earlyPeak : latePeak) = std::max(frames < 30 ? earlyPeak : latePeak, std::abs(o.x));
        // Stops the loop if the shake does not end. The hundredth step reaches 1 s and returns
        // false, so about 99 are counted, give or take one for rounding.
        ASSERT_LT(frames, 200);
    }
    EXPECT_NEAR(frames, 99, 1);
    EXPECT_GT(earlyPeak, 0.5f) << "it moves";
    EXPECT_LT(latePeak, earlyPeak) << "and fades out";
    EXPECT_EQ(m.Offset(), Vec2(0)) << "and comes to rest where it began";
}

TEST(Shake, InitialAngleAimsTheFirstPointAndNoDurationNeverMoves) {
    ShakeSettings s = Settings(1.0f, {1, 1});
    s.initialAngle = 90;
    s.smoothness = 0;  // jump straight to the point
    ShakeMotion up(s, false);
    up.Advance(0.01f, 0.01f);
    EXPECT_NEAR(up.Offset().x, 0, 1e-4);
    // After 0.01 s of a 1 s shake the strength has faded to 1 - 0.01, hence 0.99 and not 1.
    EXPECT_NEAR(up.Offset().y, 0.99f, 1e-3);

    ShakeMotion none(Settings(0, {1, 1}), false);
    EXPECT_TRUE(none.Finished());
    EXPECT_FALSE(none.Advance(0.1f, 0.1f));
}

// Advance takes game time first and real time second. The 60 steps add up to 0.006 s of game time
// and 0.6 s of real time, and only the latter passes the 0.5 s duration.
TEST(Shake, FollowsGameTimeUnlessToldToIgnoreIt) {
    for (bool ignore : {false, true}) {
        ShakeSettings s = Settings(0.5f, {1, 1});
        s.ignoreTimeScale = ignore;
        ShakeMotion m(s, false);
        // Paused game: a hundredth of the real time passes.
        for (int i = 0; i < 60; ++i) m.Advance(0.0001f, 0.01f);
        EXPECT_EQ(m.Finished(), ignore);
    }
}

TEST(Shake, ConstantShakeHoldsUntilStoppedThenFadesOverTheStop) {
    CameraShaker shaker;
    ShakeSettings s = Settings(0.1f, {1, 1});
    s.fadeIn = 0.5f;
    shaker.StartConstant("Shake_GoingFast", s);
    shaker.StartConstant("Shake_GoingFast", s);  // the same preset again does not double it
    EXPECT_EQ(shaker.Count(), 1);
    float early = 0, later = 0;
    for (int i = 0; i < 300; ++i) {
        shaker.Advance(0.01f, 0.01f);
        (i < 10 ? early : later) = std::max(i < 10 ? early : later, glm::length(shaker.Offset()));
    }
    EXPECT_TRUE(shaker.ConstantShaking()) << "the duration does not end a constant shake";
    // The first ten steps cover 0.1 s of the 0.5 s fade-in, so the shake is at about a fifth of
    // its strength.
    EXPECT_LT(early, 0.25f) << "it fades in";
    EXPECT_GT(later, 0.8f);

    // Its strength of 0 leaves the offset alone, yet it still counts, so the loop below waits for
    // a count of 1 and not 0.
    shaker.Shake(Settings(5, {0, 0}));  // a one-off is not stopped with the constant ones
    shaker.StopConstant(0.3f);
    EXPECT_FALSE(shaker.ConstantShaking());
    int frames = 0;
    while (shaker.Count() > 1 && frames < 100) {
        shaker.Advance(0.01f, 0.01f);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_EQ(shaker.Count(), 1);

    shaker.StartConstant("SmallExplosion", s);
    shaker.StopConstant(0);
    EXPECT_FALSE(shaker.ConstantShaking());
    shaker.Clear();
    EXPECT_FALSE(shaker.Shaking());
}

TEST(Shake, RestartingAPresetWhileItFadesOutRevivesIt) {
    CameraShaker shaker;
    ShakeSettings s = Settings(0.1f, {1, 1});
    shaker.StartConstant("Shake_GoingFast", s);
    shaker.Advance(0.01f, 0.01f);
    shaker.StopConstant(0.3f);
    shaker.StartConstant("Shake_GoingFast", s);
    EXPECT_TRUE(shaker.ConstantShaking());
    // One second is well past the 0.3 s stop, so a fade-out still running would have ended the
    // shake by now.
    for (int i = 0; i < 100; ++i) shaker.Advance(0.01f, 0.01f);
    EXPECT_TRUE(shaker.ConstantShaking());
    EXPECT_EQ(shaker.Count(), 1);
}
