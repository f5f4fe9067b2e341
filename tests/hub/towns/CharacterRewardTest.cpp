// The timed reward: due at first start, paid once per wait, and due again when the wait is over.
#include "core/save/SaveLoad.h"
#include "hub/towns/TownFixture.h"
#include "hub/towns/reward/CharacterReward.h"
#include "platform/Clock.h"
#include "platform/SaveStore.h"
#include "platform/SpriteRenderer.h"

namespace {

class CharacterRewardTest : public TownFixture {
protected:
    // Each call opens the scene again and reloads the state of id 3, so it stands for a new start
    // of the game: what carries over is what was saved.
    CharacterReward* Start() {
        Open(R"(objects:
  - name: Pip
    CharacterReward: {_rewardIcon: Icon}
    children:
      - {name: Icon, SpriteRenderer: {}}
)");
        auto* reward = FindAnyOfType<CharacterReward>();
        reward->LoadCharacterRewardState(3);
        return reward;
    }
    bool IconShown(CharacterReward* r) { return r->_rewardIcon->Object().ActiveSelf(); }
    // Moving the clock changes nothing by itself; the frames after it give the check a chance to
    // notice.
    void Hours(double h) {
        clock->Advance(h * 3600);
        Frames(80);  // the check runs once a second
    }
};

TEST_F(CharacterRewardTest, PaysOncePerWaitAndComesBackWhenTheWaitIsOver) {
    CharacterReward* reward = Start();
    EXPECT_TRUE(reward->_readyToClaim);
    EXPECT_TRUE(IconShown(reward));
    int before = SaveLoad::SoftCurrency;
    reward->Clicked();
    // The second click comes during the wait and must pay nothing: the sum below is one payment of
    // 10.
    reward->Clicked();
    EXPECT_EQ(SaveLoad::SoftCurrency, before + 10);
    EXPECT_FALSE(reward->_readyToClaim);
    EXPECT_FALSE(IconShown(reward));
    // What is saved is the moment the next reward falls due, not the moment of the claim. An hour
    // is 36e9 ticks, so this expects eight hours ahead, within ten seconds (1e8).
    int64_t stored = SaveStore::Load<int64_t>(SaveLoad::Key("characterReward_3"));
    EXPECT_NEAR(static_cast<double>(stored - DeviceClock::LocalTicks()), 8 * 36e9, 1e8);

    Hours(7.9);
    EXPECT_FALSE(IconShown(reward));
    // 7.9 and 0.2 make 8.1 hours, just past the wait of eight.
    Hours(0.2);  // nothing but the check routine sees the wait end
    EXPECT_TRUE(reward->_readyToClaim);
    EXPECT_TRUE(IconShown(reward));
    reward->Clicked();
    EXPECT_EQ(SaveLoad::SoftCurrency, before + 20);
}

TEST_F(CharacterRewardTest, AStartBeforeTheSavedMomentWaitsAndOneAfterItIsDue) {
    CharacterReward* reward = Start();
    reward->Clicked();
    reward = Start();
    EXPECT_FALSE(reward->_readyToClaim);
    clock->Advance(8.5 * 3600);
    reward = Start();
    EXPECT_TRUE(reward->_readyToClaim);
}

TEST_F(CharacterRewardTest, ProgressMeasuresTheExactPeriod) {
    CharacterReward* reward = Start();
    struct Row {
        float hours;
        double hoursLeft;
        float progress;
    };
    // Progress is (hours - hoursLeft) / hours: 6 / 8 is 0.75 and 2 / 2.5 is 0.8, so a fractional
    // period must not be cut to whole hours. It is not capped at 1 either: ten hours overdue gives
    // 18 / 8, or 2.25.
    for (Row r : {Row{8, 2, 0.75f}, Row{8, -10, 2.25f}, Row{0.5f, 0.25, 0.5f}, Row{2.5f, 0.5, 0.8f}}) {
        reward->_HoursBetweenRewards = r.hours;
        reward->_savedTimeMoment = DeviceClock::LocalTicks() + static_cast<int64_t>(r.hoursLeft * 36e9);
        EXPECT_NEAR(reward->GetPercentageComplete(), r.progress, 1e-4f) << r.hours << " " << r.hoursLeft;
    }
}

}  // namespace
