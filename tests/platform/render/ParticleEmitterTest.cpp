/*
 * Steps a ParticleEmitter through simulated time and checks how many particles live and where they
 * are. The tests start from Quiet(), which emits nothing over time and gives long lives, and then
 * switch on what they examine, so a count can be traced to its source. Time passes through Update,
 * often by way of Advance; Emit adds particles directly, and Build turns the living ones into
 * Geometry.
 */
#include "platform/ParticleEmitter.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {
ParticleSettings Quiet() {
    ParticleSettings s;
    s.rateOverTime = 0;
    // Far longer than any run below, so particles die only where a test shortens this.
    s.startLifetime = 100;
    s.duration = 10;
    return s;
}

void Advance(ParticleEmitter& e, float seconds, float step = 0.02f, Mat4 at = Mat4(1)) {
    // The margin keeps rounding in t from adding a step: 1 s at 0.02 is 50 updates, not 51.
    for (float t = 0; t < seconds - 1e-4f; t += step) e.Update(step, at);
}

TEST(ParticleEmitterTest, EmitsOverTimeAndOnlyWhilePlaying) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 50;
    ParticleEmitter e(s);
    Advance(e, 1);
    EXPECT_EQ(e.Count(), 0);  // not playing
    e.Play();
    Advance(e, 1);
    EXPECT_NEAR(e.Count(), 50, 1);
    e.Stop();
    Advance(e, 1);
    EXPECT_NEAR(e.Count(), 50, 1);  // alive, but no more
    EXPECT_TRUE(e.IsAlive());
    e.Stop(true);
    EXPECT_FALSE(e.IsAlive());
}

TEST(ParticleEmitterTest, EmitsOverDistanceMoved) {
    ParticleSettings s = Quiet();
    s.rateOverDistance = 2;
    ParticleEmitter e(s);
    e.Play();
    // The first update only places the emitter at x = 0; the ten after it move one unit each, and
    // 10 x 2 = 20.
    for (int i = 0; i <= 10; ++i) e.Update(0.02f, glm::translate(Mat4(1), Vec3(i, 0, 0)));
    EXPECT_EQ(e.Count(), 20);
}

TEST(ParticleEmitterTest, BurstsFireAtTheirTimesEachCycle) {
    struct Case {
        const char* name;
        bool looping;
        ParticleBurst burst;
        float seconds;
        int expected;
    };
    // With a cycle of 1 s, "repeats" fires at 0.1, 0.3, 0.5 and 0.7, giving 4 x 3 = 12. "every
    // loop" fires at 0.5, 1.5 and 2.5, giving 15, and ends at 3.1, before the next at 3.5.
    const Case cases[] = {
        {"at start", false, {.time = 0, .count = 7}, 0.02f, 7},
        {"not yet due", false, {.time = 0.5f, .count = 7}, 0.4f, 0},
        {"repeats", false, {.time = 0.1f, .count = 3, .cycles = 4, .interval = 0.2f}, 2, 12},
        {"every loop", true, {.time = 0.5f, .count = 5}, 3.1f, 15},
        {"once without looping", false, {.time = 0.5f, .count = 5}, 3.1f, 5},
    };
    for (const auto& c : cases) {
        ParticleSettings s = Quiet();
        s.duration = 1;
        s.looping = c.looping;
        s.bursts = {c.burst};
        ParticleEmitter e(s);
        e.Play();
        Advance(e, c.seconds);
        EXPECT_EQ(e.Count(), c.expected) << c.name;
    }
}

TEST(ParticleEmitterTest, StopsEmittingAfterOneCycleWithoutLooping) {
    ParticleSettings s = Quiet();
    s.duration = 0.5f;
    s.looping = false;
    s.rateOverTime = 100;
    ParticleEmitter e(s);
    e.Play();
    // Emission lasts 0.5 s of these 2, so 100 x 0.5 = 50, and playing ends without a call to Stop.
    Advance(e, 2);
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_NEAR(e.Count(), 50, 1);
}

TEST(ParticleEmitterTest, EmitNWorksWhetherPlayingOrNotUpToCapacity) {
    ParticleSettings s = Quiet();
    s.maxParticles = 30;
    ParticleEmitter e(s);
    e.Emit(20);
    EXPECT_EQ(e.Count(), 20);
    e.Emit(20);
    EXPECT_EQ(e.Count(), 30);
}

TEST(ParticleEmitterTest, ParticlesMoveFallAgeAndDie) {
    ParticleSettings s = Quiet();
    s.startLifetime = 1;
    s.startSpeed = {10, 10};
    s.spreadAngle = 0;
    s.gravityModifier = 1;
    s.sizeOverLifetime = {1, 0};
    ParticleEmitter e(s);
    e.Emit(1);
    e.Update(0.5f, Mat4(1));
    ASSERT_EQ(e.Count(), 1);
    const Particle& p = e.Particles()[0];
    // Velocity changes before position: 10 - 9.81 x 0.5 = 5.095, then y = 0.5 x 5.095 = 2.5475.
    // Moving first would give 5.
    EXPECT_NEAR(p.position.y, 0.5f * (10 - 9.81f * 0.5f), 1e-4f);
    Geometry g;
    e.Build(nullptr, g);
    EXPECT_NEAR(g.ComputeBounds().extents.x, 0.25f, 1e-4f);  // half size at half life
    // Total age 1.1 s, past the lifetime of 1.
    e.Update(0.6f, Mat4(1));
    EXPECT_EQ(e.Count(), 0);
}

TEST(ParticleEmitterTest, SimulationSpeedScalesTime) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 10;
    s.simulationSpeed = 3;
    ParticleEmitter e(s);
    e.Play();
    Advance(e, 1);
    EXPECT_NEAR(e.Count(), 30, 1);
    EXPECT_NEAR(e.Time(), 3, 1e-3f);
}

TEST(ParticleEmitterTest, SameSeedSameParticles) {
    ParticleSettings s = Quiet();
    s.startSpeed = {1, 9};
    s.shapeRadius = 2;
    ParticleEmitter a(s, 42), b(s, 42), c(s, 43);
    a.Emit(5), b.Emit(5), c.Emit(5);
    // Comparing the fifth particle shows that the random sequences stay in step over several
    // emissions, not just at the first.
    EXPECT_EQ(a.Particles()[4].velocity, b.Particles()[4].velocity);
    EXPECT_NE(a.Particles()[4].velocity, c.Particles()[4].velocity);
}

TEST(ParticleEmitterTest, LocalParticlesMoveWithTheEmitter) {
    ParticleSettings s = Quiet();
    s.startSpeed = {0, 0};
    s.worldSpace = false;
    ParticleEmitter e(s);
    e.Emit(1);
    // The particle was emitted before this matrix was given and has no speed, so only the
    // emitter's move can carry it to x = 50.
    e.Update(0.02f, glm::translate(Mat4(1), Vec3(50, 0, 0)));
    Geometry g;
    e.Build(nullptr, g);
    EXPECT_NEAR(g.ComputeBounds().center.x, 50, 1e-4f);
}
}  // namespace
