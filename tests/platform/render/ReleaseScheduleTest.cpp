// When textures left undrawn are given back: after each change of the open scenes, and after a cover.
#include <gtest/gtest.h>

#include "platform/render/ReleaseSchedule.h"

namespace {
constexpr double kSeconds = 3;
constexpr uint64_t kFrames = 10, kCoverFrames = 3;

// Drawn frames from `from` to `to`, one every `step` seconds from `time`: the releases due in them,
// as (frame ended, released since).
std::vector<std::pair<uint64_t, uint64_t>> DrawFrames(ReleaseSchedule& s, uint64_t from, uint64_t to,
                                                      double time, double step) {
    std::vector<std::pair<uint64_t, uint64_t>> due;
    for (uint64_t f = from; f <= to; ++f, time += step)
        while (uint64_t since = s.Due(f, time)) due.emplace_back(f, since);
    return due;
}

TEST(ReleaseScheduleTest, AChangeIsReleasedOnceBothItsSecondsAndItsFramesHavePassed) {
    using Due = std::vector<std::pair<uint64_t, uint64_t>>;
    struct Case {
        const char* what;
        double step;  // seconds between drawn frames
        Due due;
    };
    // Changed in frame 5 at 10 s, drawn from frame 6.
    for (const Case& c : {
             Case{"at 64 drawn frames a second the seconds come last", 1.0 / 64, Due{{5 + 3 * 64, 6}}},
             Case{"one drawn frame a second: the frames come last", 1.0, Due{{6 + kFrames, 6}}},
         }) {
        ReleaseSchedule s(kSeconds, kFrames, kCoverFrames);
        s.Changed(6, 10);
        EXPECT_EQ(DrawFrames(s, 5, 400, 10, c.step), c.due) << c.what;
        EXPECT_EQ(s.Waiting(), 0u) << c.what;
    }
}

TEST(ReleaseScheduleTest, ChangesOneAfterAnotherEachHaveTheirRelease) {
    // Levels switched quickly: a change every two seconds. A later change used to put off the
    // release of the earlier ones, so every level's art stayed until the switching stopped.
    ReleaseSchedule s(kSeconds, kFrames, kCoverFrames);
    std::vector<std::pair<uint64_t, uint64_t>> due;
    for (uint64_t f = 0; f <= 600; ++f) {
        double time = double(f) / 60;
        if (f % 120 == 0 && f <= 360) s.Changed(f + 1, time);
        while (uint64_t since = s.Due(f, time)) due.emplace_back(f, since);
    }
    EXPECT_EQ(due,
              (std::vector<std::pair<uint64_t, uint64_t>>{{180, 1}, {300, 121}, {420, 241}, {540, 361}}));
}

TEST(ReleaseScheduleTest, ACoverIsReleasedAfterAFewDrawnFramesWhateverTheClock) {
    ReleaseSchedule s(kSeconds, kFrames, kCoverFrames);
    s.Changed(2, 0);
    s.Covered(20);
    s.Covered(21);  // a second cover before the first is due keeps the first
    // Frames 20, 21 and 22 drawn under the cover; due at the end of the third, in no time at all.
    EXPECT_EQ(DrawFrames(s, 20, 22, 1, 0), (std::vector<std::pair<uint64_t, uint64_t>>{{22, 20}}));
    // The change is still waiting for its own seconds.
    EXPECT_EQ(s.Waiting(), 1u);
    EXPECT_EQ(DrawFrames(s, 23, 23, 3, 0), (std::vector<std::pair<uint64_t, uint64_t>>{{23, 2}}));
}

TEST(ReleaseScheduleTest, ABurstOfChangesFoldsIntoItsLast) {
    ReleaseSchedule s(kSeconds, kFrames, kCoverFrames);
    for (uint64_t f = 1; f <= 20; ++f) s.Changed(f, 0);
    EXPECT_EQ(s.Waiting(), 8u);
    auto due = DrawFrames(s, 100, 100, 5, 0);
    ASSERT_EQ(due.size(), 8u);
    EXPECT_EQ(due.front().second, 1u);
    EXPECT_EQ(due.back().second, 20u) << "the last kept is the newest: nothing drawn since it goes early";
}
}  // namespace
