// Items knocked out of a flying pip's backpack: by their fragility they fall back into the level or are
// lost, each change reported for that item alone; a restart puts a dropped item back as it was.
#include <gtest/gtest.h>

#include "quests/CarryFixture.h"

namespace {
using State = Pickup_QuestItem::CarryState;
class CarryLoss : public CarryScene {};
}  // namespace

TEST_F(CarryLoss, AKnockDropsOrLosesOnlyTheTopItemByItsFragility) {
    struct Case {
        const char* sound;
        State afterFirst, afterSecond;
    };
    const Case cases[] = {
        {"G_Water_Drop", State::Lost, State::Lost},
        {"Breakable_Glass", State::Dropped, State::Lost},
        {"Breakable_hard", State::Dropped, State::Dropped},
    };
    for (const Case& c : cases) {
        Open({{"Under", "Breakable_hard"}, {"Top", c.sound}});
        Take("Under");
        Take("Top");
        announced.clear();
        Pip().LoseItem({0, -40});
        EXPECT_EQ(Item("Top").carryState, c.afterFirst) << c.sound;
        EXPECT_EQ(announced, (decltype(announced){{"Top", c.afterFirst}}))
            << c.sound << ": its own marker only";
        EXPECT_EQ(Item("Under").carryState, State::Carried);
        if (c.afterFirst == State::Dropped) {
            Frames(60);  // collectable again after a second; the glass one flashes its warning
            ASSERT_TRUE(Item("Top").IsItemActive()) << c.sound;
            Pip().LoseItem({0, -40});  // only the other item is carried now
            EXPECT_EQ(Item("Under").carryState, State::Dropped);
            Take("Top");
            EXPECT_EQ(Item("Top").carryState, State::Carried);
            Pip().LoseItem({0, -40});
            EXPECT_EQ(Item("Top").carryState, c.afterSecond) << c.sound;
        }
        const int lost = c.afterSecond == State::Lost ? 1 : 0;
        EXPECT_EQ(Quest().Delivered, lost) << c.sound << ": a lost item counts as resolved";
        EXPECT_FLOAT_EQ(quests->GetQuestScore(), 0) << "and scores nothing";
        TearDown();
        SetUp();
    }
}

TEST_F(CarryLoss, ARestartPutsADroppedItemBackFloatingAtItsPlace) {
    Open({{"Cog", "Breakable_hard"}});
    Pickup_QuestItem& cog = Item("Cog");
    const Vec3 start = cog.Object().Position();
    Take("Cog");
    Pip().LoseItem({0, -40});
    Frames(20);  // falling as a solid thing, away from its place
    ASSERT_FALSE(cog._coll->isTrigger);

    quests->SetupQuest();
    quests->StartQuest();
    Frames(30);
    EXPECT_EQ(cog.carryState, State::InLevel);
    EXPECT_TRUE(cog._coll->isTrigger);
    EXPECT_NEAR(glm::distance(cog.Object().Position(), start), 0, 0.01f) << "it does not fall from there";
    EXPECT_TRUE(cog.IsItemActive());
}
