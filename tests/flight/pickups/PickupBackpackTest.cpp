// The pip's backpack: a stack up to the pip's carry limit; while it is full the items left in the level
// cannot be taken.
#include <gtest/gtest.h>

#include "quests/CarryFixture.h"

namespace {
class Backpack : public CarryScene {};
}  // namespace

TEST_F(Backpack, AFullBackpackDimsTheRestUntilSomethingLeavesIt) {
    Open({{"A", "Breakable_hard"}, {"B", "Breakable_hard"}, {"C", "Breakable_hard"}}, 2);
    Take("A");
    EXPECT_TRUE(Item("B").IsItemActive()) << "room for one more";
    Take("B");
    EXPECT_FALSE(pack->CanCollect());
    EXPECT_FALSE(Item("C").IsItemActive());
    EXPECT_FALSE(Item("C")._coll->Enabled()) << "a dimmed item takes no touch";
    Take("C");
    EXPECT_EQ(pack->questItems_Stored(), 2);

    // A hard hit knocks out the top item only; the first one stays carried and shown.
    Pip().LoseItem({0, -40});
    EXPECT_EQ(pack->questItems_Stored(), 1);
    EXPECT_EQ(pack->GetCollectableItem().Get(), &Item("A"));
    EXPECT_TRUE(Item("C").IsItemActive()) << "below the limit the level's items wake again";

    giver->StartDeliverRoutine();
    Frames(5);
    EXPECT_EQ(pack->questItems_Stored(), 0);
    EXPECT_TRUE(Item("C").IsItemActive());
}

TEST_F(Backpack, AnItemCarriedAlreadyIsNotAddedTwice) {
    Open({{"A", "Breakable_hard"}});
    Take("A");
    pack->AddCollectable(Item("A"));
    EXPECT_EQ(pack->questItems_Stored(), 1);
    EXPECT_EQ(announced.back(), std::make_pair(std::string("A"), Pickup_QuestItem::CarryState::Carried))
        << "its marker is refreshed all the same";
}

TEST_F(Backpack, RemovalsWorkAnywhereInTheStackAndOnAnEmptyOne) {
    Open({{"A", "Breakable_hard"}, {"B", "Breakable_hard"}, {"C", "Breakable_hard"}});
    for (const char* name : {"A", "B", "C"}) Take(name);
    pack->RemoveCollectable(Item("B"));
    EXPECT_EQ(pack->CarriedTopFirst(), (std::vector<Ref<Pip_QuestItem>>{&Item("C"), &Item("A")}));
    pack->RemoveAllCollectables();
    EXPECT_EQ(pack->questItems_Stored(), 0);
    EXPECT_FALSE(pack->RemoveCollectableWithItem()) << "nothing to take";
    EXPECT_TRUE(pack->CanCollect());
}

TEST_F(Backpack, ACarryLimitOfNothingRefusesEveryItem) {
    Open({{"A", "Breakable_hard"}}, 0);
    Take("A");
    EXPECT_EQ(pack->questItems_Stored(), 0);
    EXPECT_FALSE(Item("A").IsCollected()) << "refused, so still in the level";
}
