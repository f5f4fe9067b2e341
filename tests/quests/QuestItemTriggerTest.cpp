// How the flown pip triggers a quest item: on entering, after staying, or on leaving, and only in flight.
#include <gtest/gtest.h>

#include "core/audio/RegisterAudio.h"
#include "flight/pip/PipFixture.h"
#include "quests/Pip_QuestItem.h"
#include "quests/QuestItem_Holder.h"
#include "quests/RegisterQuests.h"

namespace {
class ItemTriggers : public PipScene {
protected:
    void SetUp() override {
        PipScene::SetUp();
        app.reset();
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterFlight();
            RegisterQuests();
            RegisterComponent<TestSpecial>("TestSpecial");
        });
    }
    /// A photo holder (every trigger counts) with one active item of `kind` a little below the pip.
    Pip_QuestItem& Place(const char* kind, float stay = 1) {
        Fly(fmt::format(R"(  - name: Photos
    QuestItem_Holder: {{type: Photo}}
    children:
      - name: Item
        at: [0, -14]
        Pip_QuestItem: {{type: {}, TimeBeforeTriggered: {}}}
        CircleCollider2D: {{radius: 4, isTrigger: true}}
)",
                        kind, stay),
            {0, 0});
        auto* item = Find("Photos/Item")->GetComponent<Pip_QuestItem>();
        item->Object().SetActive(true);
        item->SetActiveState(true);
        return *item;
    }
    /// The pip falls at about 25 units a second: it enters the item after about 0.3 s and, unless held,
    /// leaves it below after about 0.9 s.
    void Hold() {
        Body().SetVelocity({0, 0});
        Body().gravityScale = 0;
    }
};
}  // namespace

TEST_F(ItemTriggers, AnEnterItemIsTakenOnEntering) {
    Pip_QuestItem& item = Place("Enter");
    EXPECT_TRUE(RunUntil([&] { return item.IsCollected(); }, 1));
    EXPECT_FALSE(item.IsItemActive());
    EXPECT_FALSE(item._coll->Enabled()) << "a taken item takes no more touches";
}

TEST_F(ItemTriggers, AStayItemWantsTheFullTimeInside) {
    Pip_QuestItem& item = Place("Stay", 1);
    ASSERT_TRUE(RunUntil([&] { return item._playerIsInTrigger; }, 1));
    Hold();
    Frames(40);  // 0.8 s inside
    EXPECT_FALSE(item.IsCollected());
    Frames(15);
    EXPECT_TRUE(item.IsCollected());
}

TEST_F(ItemTriggers, AnExitItemTriggersOnLeaving) {
    Pip_QuestItem& item = Place("Exit");
    ASSERT_TRUE(RunUntil([&] { return item._playerIsInTrigger; }, 1));
    EXPECT_FALSE(item.IsCollected()) << "not on entering";
    EXPECT_TRUE(RunUntil([&] { return item.IsCollected(); }, 2)) << "on leaving below";
}

TEST_F(ItemTriggers, OnlyAFlyingPipTriggers) {
    Pip_QuestItem& item = Place("Enter");
    Pip().SetFlightState(FlightControlled::Flight_States::DisabledNotKinematic);  // falls, not flying
    EXPECT_FALSE(RunUntil([&] { return item.IsCollected(); }, 1.5f));
    EXPECT_LT(Find("Pip")->Position().y, -10) << "it fell into the item";
    EXPECT_FALSE(item._playerIsInTrigger);
}
