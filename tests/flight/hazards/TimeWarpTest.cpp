// The slow-down zone: its climb back to normal, its reset, and that neither ever lifts a pause.
#include "flight/hazards/HazardFixture.h"
#include "flight/hazards/TimeWarp.h"
#include "platform/Time.h"

namespace {
class Warp : public HazardScene {
protected:
    void SetUp() override {
        HazardScene::SetUp();
        Load(
            "  - name: Zone\n"
            "    BoxCollider2D: {isTrigger: true, size: [4, 4]}\n"
            "    TimeWarp: {duration: 3, startAmount: 0.5}\n");
        zone = Find("Zone")->GetComponent<TimeWarp>();
    }
    void TearDown() override {
        Time::timeScale = 1;
        HazardScene::TearDown();
    }
    TimeWarp* zone = nullptr;
};
}  // namespace

TEST_F(Warp, EnteringSlowsTheGameAndTheScaleClimbsBackToNormal) {
    MoveProbe({0, 0});
    ASSERT_TRUE(zone->isActive);
    EXPECT_LT(Time::timeScale, 0.6f);
    float last = Time::timeScale;
    for (int i = 0; i < 200 && zone->isActive; ++i) {
        Frames(1);
        if (zone->isActive) {
            EXPECT_GE(Time::timeScale, last) << "the climb never drops";
        }
        last = Time::timeScale;
    }
    EXPECT_FALSE(zone->isActive);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    // Staying inside does not start another slow-down; leaving and coming back does.
    Frames(5);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    MoveProbe({-100, 0});
    MoveProbe({0, 0});
    EXPECT_TRUE(zone->isActive);
}

TEST_F(Warp, NeitherTheClimbNorTheDelayedResetRaisesAPausedOrFrozenGame) {
    for (float held : {0.01f, 0.0f}) {
        Time::timeScale = 1;
        MoveProbe({-100, 0});
        zone->TimeReset();
        MoveProbe({0, 0});
        ASSERT_TRUE(zone->isActive) << held;
        Time::timeScale = held;  // the game is paused (or frozen) during the slow-down
        Frames(300);             // long past the climb, and past the reset's due time in real frames
        EXPECT_FLOAT_EQ(Time::timeScale, held) << "the climb lifted the hold";
        zone->TimeReset();  // the delayed reset comes due
        EXPECT_FLOAT_EQ(Time::timeScale, held) << "the reset lifted the hold";
        EXPECT_FALSE(zone->isActive);
    }
    // A frozen game entering the zone is not slowed, and so never sped up either.
    MoveProbe({-100, 0});
    Time::timeScale = 0;
    MoveProbe({0, 0});
    EXPECT_FALSE(zone->isActive);
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
}

TEST_F(Warp, AnUnpauseDuringTheClimbEndsItAtNormal) {
    MoveProbe({0, 0});
    Time::timeScale = 0.01f;
    Frames(10);
    Time::timeScale = 1;  // the game is unpaused
    Frames(3);
    EXPECT_FALSE(zone->isActive);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

TEST_F(Warp, AStartAboveNormalIsPutBackAtTheFirstStep) {
    zone->startAmount = 1.5f;
    MoveProbe({0, 0});
    EXPECT_FALSE(zone->isActive);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
}
