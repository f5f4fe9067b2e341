// The waypoint arrow: where it hides, how large it grows, and how it follows the race's balloons.
#include <gtest/gtest.h>

#include "core/data/PersistantData.h"
#include "platform/CanvasImage.h"
#include "quests/Pip_QuestController.h"
#include "quests/QuestItem_Holder.h"
#include "quests/race/Balloon_QuestItem.h"
#include "ui/UiFixture.h"
#include "ui/quest/WaypointMarker.h"

// Checks the marker's three pure functions without a scene; viewport points run from 0 to 1 across
// the screen and lie outside that range when the target is off screen.
TEST(WaypointMarkerGeometry, HidesInTheMiddleBoxStandsOnTheEdgeAndGrowsWithDistance) {
    struct Spot {
        Vec2 viewport;
        bool middle;
    };
    // The box reaches from 0.35 to 0.65 on both axes with its borders included; 0.349 or 0.651 on
    // one axis is enough to leave it.
    const Spot spots[] = {{{0.5f, 0.5f}, true},    {{0.35f, 0.65f}, true},  {{0.65f, 0.35f}, true},
                          {{0.349f, 0.5f}, false}, {{0.5f, 0.651f}, false}, {{1.2f, -0.3f}, false}};
    for (const Spot& s : spots)
        EXPECT_EQ(WaypointMarker::InMiddle(s.viewport), s.middle) << s.viewport.x << ", " << s.viewport.y;
    struct Edge {
        Vec2 viewport, edge;
    };
    // The point moves along the ray from the centre (0.5, 0.5) to the first border it meets: x
    // 0.08 or 0.95, y 0.08 or 0.82. For (2.5, 1.5) the offset is (2, 1); reaching x 0.95 takes
    // 0.45 / 2 = 0.225 of it, which gives y 0.5 + 0.225 = 0.725, still below 0.82.
    const Edge edges[] = {{{0.7f, 0.5f}, {0.95f, 0.5f}},
                          {{0.5f, 0.1f}, {0.5f, 0.08f}},
                          {{2.5f, 1.5f}, {0.95f, 0.725f}},
                          {{-1, -1}, {0.08f, 0.08f}},
                          {{0.5f, 3}, {0.5f, 0.82f}}};
    for (const Edge& e : edges) {
        const Vec2 p = WaypointMarker::EdgePoint(e.viewport);
        EXPECT_NEAR(p.x, e.edge.x, 1e-5f) << e.viewport.x << ", " << e.viewport.y;
        EXPECT_NEAR(p.y, e.edge.y, 1e-5f) << e.viewport.x << ", " << e.viewport.y;
    }
    struct Size {
        float distance, scale;
    };
    // These rows follow distance / 35, held between 2.5 and 7.5: 175 gives 5, 0 is raised to 2.5,
    // and 1000, which would give about 28.6, is cut to 7.5.
    const Size sizes[] = {{0, 2.5f}, {87.5f, 2.5f}, {175, 5}, {262.5f, 7.5f}, {1000, 7.5f}};
    for (const Size& s : sizes) EXPECT_FLOAT_EQ(WaypointMarker::ScaleFor(s.distance), s.scale) << s.distance;
}

namespace {
// Fixture with a race of two balloons, the fewest that let the marker move from one to the next.
class WaypointTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Write("data/quests/Race.yaml", "type: PipQuest\nquestType: TimeTrial\n");
        Open(R"(objects:
  - {name: Quests, Pip_QuestController: {questTypes: [quests/Race]}}
  - name: Race
    QuestItem_Holder: {type: TimeTrial}
    children:
      - {name: B0, SpriteRenderer: {}, Balloon_QuestItem: {}, CircleCollider2D: {radius: 6, isTrigger: true}}
      - {name: B1, SpriteRenderer: {}, Balloon_QuestItem: {}, CircleCollider2D: {radius: 6, isTrigger: true}}
  - name: Canvas
    Canvas: {}
    children:
      - name: Waypoint
        LayoutRect: {}
        WaypointMarker: {_Target: Arrow}
        children:
          - {name: Arrow, LayoutRect: {}, CanvasImage: {}}
)");
        Frames(1);
        quests = Get<Pip_QuestController>("Quests");
        marker = Get<WaypointMarker>("Canvas/Waypoint");
    }
    void Start() {
        // SetupQuest takes no argument, so the quest type is chosen through this static
        // beforehand.
        PersistantData::QuestTypeToPlay = QuestType::TimeTrial;
        quests->SetupQuest();
        marker->ResetObject();  // as the holder's set-up does through the UI manager
        quests->StartQuest();
        marker->Init();
    }
    Balloon_QuestItem* Balloon(int i) { return Get<Balloon_QuestItem>("Race/B" + std::to_string(i)); }

    Pip_QuestController* quests = nullptr;
    WaypointMarker* marker = nullptr;
};
}  // namespace

TEST_F(WaypointTest, FollowsTheNextBalloonAndFlickersOncePerBalloon) {
    // The second race runs on the same marker, which ended the first one on balloon 1 and must
    // come back to balloon 0.
    for (int race = 0; race < 2; ++race) {
        Start();
        EXPECT_EQ(marker->_BalloonNext.Get(), Balloon(0)) << "race " << race;
        // The event is static and Start has run Init again by the second race; a listener added
        // twice would make this 2.
        EXPECT_EQ(QuestItem_Holder::GetQuestItem.Count(), 1) << "subscribed once";

        QuestItem_Holder::ItemDangered.Raise();
        EXPECT_TRUE(marker->_flickerOn);
        // A second warning for the same balloon must leave the flicker on, not toggle it off.
        QuestItem_Holder::ItemDangered.Raise();
        EXPECT_TRUE(marker->_flickerOn);

        Balloon(0)->ItemScore = 1;
        // Taking balloon 0 does two things at once: the marker moves on to balloon 1, and the
        // flicker started for balloon 0 ends.
        Balloon(0)->TriggeredByPlayer();
        EXPECT_EQ(marker->_BalloonNext.Get(), Balloon(1));
        EXPECT_FALSE(marker->_flickerOn) << "the next balloon starts calm";
    }
    // Both events are static and outlive the marker, so a listener left behind would be called for
    // an object that is gone.
    marker->Object().SetActive(false);
    EXPECT_EQ(QuestItem_Holder::GetQuestItem.Count(), 0);
    EXPECT_EQ(QuestItem_Holder::ItemDangered.Count(), 0);
}
