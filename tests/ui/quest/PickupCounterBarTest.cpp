// The pickup counter bar: one marker per item of the quest, each following its own item as it is
// picked up, delivered, knocked loose or lost, also while two are carried.
#include <gtest/gtest.h>

#include "core/data/PersistantData.h"
#include "platform/CanvasImage.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/Pip_QuestController.h"
#include "ui/UiFixture.h"
#include "ui/quest/UI_PickupCounterBar.h"

namespace {
const Color kEmpty{0.3f, 0.3f, 0.4f, 0.8f};
const Color kCarry{1, 1, 1, 0.9f};
const Color kDelivered{1, 1, 1, 1};
const Color kFailed{0.7f, 0.7f, 0.7f, 0.6f};

class CounterBarTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Write("data/quests/Bits.yaml", "type: PipQuest\nquestType: Pickup\n");
        // A sturdy item, a glass one that survives one hit and a water one that survives none.
        Open(R"(objects:
  - {name: Quests, Pip_QuestController: {questTypes: [quests/Bits]}}
  - {name: UI, UI_Manager: {ui_pickupCounterBar: /Canvas/Bar}}
  - name: Bits
    QuestItem_Holder: {type: Pickup}
    children:
      - {name: I0, SpriteRenderer: {}, Pickup_QuestItem: {}, CircleCollider2D: {radius: 2, isTrigger: true}}
      - {name: I1, SpriteRenderer: {}, Pickup_QuestItem: {SFXdrop: Breakable_Glass}, CircleCollider2D: {radius: 2, isTrigger: true}}
      - {name: I2, SpriteRenderer: {}, Pickup_QuestItem: {SFXdrop: G_Water_Drop}, CircleCollider2D: {radius: 2, isTrigger: true}}
  - name: Canvas
    Canvas: {}
    children:
      - name: Bar
        LayoutRect: {}
        CanvasGroup: {}
        UI_PickupCounterBar: {UIImageHolder: Row, BaseUIImage: Template}
        children:
          - {name: Template, active: false, LayoutRect: {}, CanvasImage: {}}
          - {name: Row, LayoutRect: {}, RowLayout: {}}
)");
        Frames(1);
        quests = Get<Pip_QuestController>("Quests");
        bar = Get<UI_PickupCounterBar>("Canvas/Bar");
        bar->_emptyColor = kEmpty;
        bar->_carryColor = kCarry;
        bar->_deliveredColor = kDelivered;
        bar->_failedColor = kFailed;
        bar->_failed = &cross;
        for (int i = 0; i < 3; ++i) {
            pictures[i].name = "bit" + std::to_string(i);
            Item(i)->_sp->sprite = &pictures[i];
        }
    }
    Pickup_QuestItem* Item(int i) { return Get<Pickup_QuestItem>("Bits/I" + std::to_string(i)); }
    CanvasImage* Marker(int i) { return bar->Marker(i); }
    void Start() {
        PersistantData::QuestTypeToPlay = QuestType::Pickup;
        quests->SetupQuest();
        quests->StartQuest();
    }
    /// The backpack takes the item, or the quest giver has it, as they announce it.
    void Carry(int i) { Item(i)->SetCarryState(Pickup_QuestItem::CarryState::Carried); }
    void Deliver(int i) { Item(i)->SetCarryState(Pickup_QuestItem::CarryState::Delivered); }
    /// A hard hit knocks the item out of the pip's backpack.
    void Knock(int i) { Item(i)->ReturnItemToLevel({0, 0}, 1); }
    void ExpectMarker(int i, Color color, Sprite* sprite, const char* why) {
        EXPECT_EQ(Marker(i)->color, color) << "marker " << i << ": " << why;
        EXPECT_EQ(Marker(i)->sprite, sprite) << "marker " << i << ": " << why;
    }

    Pip_QuestController* quests = nullptr;
    UI_PickupCounterBar* bar = nullptr;
    Sprite pictures[3], cross;
};
}  // namespace

TEST_F(CounterBarTest, EveryMarkerFollowsItsOwnItem) {
    Start();
    ASSERT_EQ(bar->_ScoreMarkers.size(), 3u);
    for (int i = 0; i < 3; ++i) ExpectMarker(i, kEmpty, &pictures[i], "set up at rest");

    // Two carried at once, both delivered: each marks its own marker.
    Carry(0);
    Carry(1);
    ExpectMarker(0, kCarry, &pictures[0], "carried");
    ExpectMarker(1, kCarry, &pictures[1], "carried");
    Deliver(1);
    Deliver(0);
    ExpectMarker(0, kDelivered, &pictures[0], "delivered second");
    ExpectMarker(1, kDelivered, &pictures[1], "delivered first");

    // The water item is lost on its first hard hit.
    Carry(2);
    Knock(2);
    ExpectMarker(2, kFailed, &cross, "lost");
    ExpectMarker(0, kDelivered, &pictures[0], "untouched by another item's loss");
}

TEST_F(CounterBarTest, AHitKnocksOutTheNewestCarriedItem) {
    Start();
    Carry(1);  // glass, then sturdy on top
    Carry(0);
    Knock(0);
    ExpectMarker(0, kEmpty, &pictures[0], "knocked loose, out in the level again");
    ExpectMarker(1, kCarry, &pictures[1], "still carried");
    Knock(1);
    ExpectMarker(1, kEmpty, &pictures[1], "glass survives its first hit");
    Carry(1);
    Knock(1);
    ExpectMarker(1, kFailed, &cross, "and is lost on the second");
    EXPECT_EQ(bar->_carryingItem.Get(), nullptr);

    // An item announced as dropped from under another marks its own marker, not the top one's.
    Carry(2);
    Carry(0);
    Item(2)->SetCarryState(Pickup_QuestItem::CarryState::Dropped);
    ExpectMarker(2, kEmpty, &pictures[2], "dropped from under");
    ExpectMarker(0, kCarry, &pictures[0], "the top one is still carried");
}

TEST_F(CounterBarTest, ARestartKeepsTheMarkersAndSetsThemBack) {
    Start();
    std::vector<CanvasImage*> before;
    for (int i = 0; i < 3; ++i) before.push_back(Marker(i));
    Carry(2);
    Knock(2);
    Start();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Marker(i), before[static_cast<size_t>(i)]) << "the same marker objects";
        ExpectMarker(i, kEmpty, &pictures[i], "after the restart");
        EXPECT_EQ(Marker(i)->Object().LocalScale(), Vec3(1));
    }
}
