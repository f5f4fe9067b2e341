#include "drive/DecisionClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
/// The steps after which the clock chooses over `seconds` of frames at `fps`, asked between frames
/// as the autopilot asks it, with the steps counted as the app counts them.
std::vector<long long> ChoicesAt(int fps, double seconds, long long firstStep = 0) {
    DecisionClock clock;
    clock.Start(firstStep);
    std::vector<long long> at;
    const float step = 0.02f;
    double debt = 0;
    long long steps = firstStep;
    for (int frame = 0; frame < static_cast<int>(seconds * fps); ++frame) {
        if (clock.Due(steps)) at.push_back(steps);
        debt += 1.0 / fps;
        while (debt >= step - 1e-7) {
            debt -= step;
            ++steps;
        }
    }
    return at;
}
}  // namespace

TEST(DecisionClockTest, ChoosesAfterTheSameStepsAtEveryFrameRate) {
    const std::vector<long long> reference = ChoicesAt(30, 3);
    ASSERT_EQ(reference.size(), 90u) << "thirty a second";
    EXPECT_EQ(std::vector<long long>(reference.begin(), reference.begin() + 7),
              (std::vector<long long>{0, 1, 3, 5, 6, 8, 10}));
    for (int fps : {45, 60, 144}) EXPECT_EQ(ChoicesAt(fps, 3), reference) << fps << " frames a second";
}

TEST(DecisionClockTest, AStartBetweenPointsChoosesAtOnceAndThenKeepsToThem) {
    const std::vector<long long> at = ChoicesAt(144, 0.1, 7);
    EXPECT_EQ(at, (std::vector<long long>{7, 8, 10, 11}));
}
