// Handing items over at a quest giver: everything carried is delivered and counted item by item, and a
// restart in the middle of a hand-over leaves nothing behind that would block the next one.
#include <gtest/gtest.h>

#include "quests/CarryFixture.h"

namespace {
using State = Pickup_QuestItem::CarryState;

class Delivery : public CarryScene {
protected:
    void OpenThree() {
        Open({{"Cog", "Breakable_hard"}, {"Bulb", "Breakable_Glass"}, {"Drop", "G_Water_Drop"}});
        // Each item's collect action leaves its own mark on the giver, as Mel's parts do.
        for (const char* name : {"Cog", "Bulb", "Drop"})
            Item(name).onCollect.listeners.Add(&Item(name), [this, name] { collected.push_back(name); });
    }
    /// Delivers what the pip carries and lets the hand-over finish.
    bool Deliver() {
        const bool started = giver->StartDeliverRoutine();
        Frames(5);
        return started;
    }
    std::vector<std::string> collected;
};
}  // namespace

TEST_F(Delivery, EveryCarriedItemIsDeliveredWithItsOwnScoreActionAndMarker) {
    OpenThree();
    Take("Cog");
    Take("Bulb");
    ASSERT_EQ(pack->questItems_Stored(), 2);
    announced.clear();

    ASSERT_TRUE(Deliver());
    EXPECT_EQ(pack->questItems_Stored(), 0);
    EXPECT_EQ(Quest().Delivered, 2) << "both carried items count as progress";
    EXPECT_FLOAT_EQ(quests->GetQuestScore(), 2);
    EXPECT_EQ(giver->QuestItemTotal, 1);
    EXPECT_FALSE(giver->QuestFinished);
    EXPECT_EQ(collected, (std::vector<std::string>{"Bulb", "Cog"})) << "each its own action, top first";
    EXPECT_EQ(announced, (decltype(announced){{"Bulb", State::Delivered}, {"Cog", State::Delivered}}))
        << "each item's own marker turns delivered";
    EXPECT_EQ(Item("Drop").carryState, State::InLevel) << "the item left in the level keeps its marker";

    Take("Drop");
    ASSERT_TRUE(Deliver());
    EXPECT_EQ(giver->QuestItemTotal, 0);
    EXPECT_TRUE(giver->QuestFinished);
    EXPECT_EQ(Quest().progress, QuestProgress::ReadyToFinish);
    EXPECT_EQ(quests->GetStarScore(), 3) << "every item delivered wins every star";
    EXPECT_EQ(giver->ItemsDelivered, 3);
}

TEST_F(Delivery, NothingCarriedStartsNothing) {
    OpenThree();
    EXPECT_FALSE(Deliver());
    EXPECT_EQ(Quest().Delivered, 0);
    EXPECT_FALSE(giver->IsDelivering());
}

TEST_F(Delivery, AHardHitDuringTheHandOverTakesNothing) {
    OpenThree();
    Take("Cog");
    ASSERT_TRUE(giver->StartDeliverRoutine());
    EXPECT_TRUE(giver->IsDelivering());
    EXPECT_TRUE(Pip().ProtectedPickups);
    EXPECT_TRUE(giver->StartDeliverRoutine()) << "a second start is refused but still reported";
    Pip().LoseItem({0, -40});
    EXPECT_EQ(pack->questItems_Stored(), 1) << "the item waits for the hand-over";
    Frames(5);
    EXPECT_EQ(Quest().Delivered, 1) << "counted once";
    EXPECT_FALSE(Pip().ProtectedPickups);
    EXPECT_EQ(Item("Cog").carryState, State::Delivered);
}

TEST_F(Delivery, ARestartDuringTheHandOverClearsItAndTheNextOneRuns) {
    OpenThree();
    Take("Cog");
    ASSERT_TRUE(giver->StartDeliverRoutine());
    ASSERT_TRUE(giver->IsDelivering());

    // The run starts again: the robot is reset and the quest set up anew.
    giver->ResetQuestDialogue();
    EXPECT_FALSE(giver->IsDelivering());
    EXPECT_FALSE(giver->_startedDelivery);
    EXPECT_FALSE(Pip().ProtectedPickups) << "hard hits take items again";
    quests->SetupQuest();
    quests->StartQuest();
    Frames(5);
    EXPECT_EQ(Quest().Delivered, 0);

    Take("Bulb");
    ASSERT_TRUE(Deliver());
    EXPECT_EQ(Quest().Delivered, 1) << "a hand-over runs again after the restart";
    EXPECT_EQ(Item("Bulb").carryState, State::Delivered);
}

TEST_F(Delivery, SwitchingTheGiverOffMidHandOverReleasesThePip) {
    OpenThree();
    Take("Cog");
    ASSERT_TRUE(giver->StartDeliverRoutine());
    giver->Object().SetActive(false);
    Frames(1);
    EXPECT_FALSE(Pip().ProtectedPickups);
    giver->Object().SetActive(true);
    EXPECT_TRUE(Deliver()) << "the cut-short hand-over does not block the next";
    EXPECT_EQ(pack->questItems_Stored(), 0);
}
