// Quest zones and delivery zones the flown pip flies into.
#include <gtest/gtest.h>

#include "quests/CarryFixture.h"
#include "quests/Pip_QuestTrigger.h"

namespace {
// Counts how often a zone raises its event while the pip is moved in and out by hand.
class Zones : public CarryScene {
protected:
    // The zone lies at the origin with a radius of 8, where the pip already is when the level
    // opens, so a test starts with the pip inside.
    Pip_QuestTrigger& OpenZone(const char* kind) {
        Open({{"Cog", "Breakable_hard"}}, 10,
             fmt::format(R"(  - name: Zone
    at: [0, 0]
    Pip_QuestTrigger: {{type: {}, TimeBeforeTriggered: 2}}
    CircleCollider2D: {{radius: 8, isTrigger: true}}
    SpriteRenderer: {{}}
)",
                         kind));
        auto& zone = *Find("Zone")->GetComponent<Pip_QuestTrigger>();
        zone.OnTriggered.listeners.Add(&zone, [this] { ++raised; });
        return zone;
    }
    // Moves the pip at once. The speed is cleared as well, or the pip would drift on from the new
    // place with its old motion.
    void MovePip(Vec2 to) {
        Pip().Object().SetPosition({to.x, to.y, 0});
        Body().SetVelocity({0, 0});
    }
    float Alpha() { return Find("Zone")->GetComponent<SpriteRenderer>()->color.a; }
    int raised = 0;
};
}  // namespace

TEST_F(Zones, AStayZoneFadesAsTheCountRunsAndRaisesOnce) {
    Pip_QuestTrigger& zone = OpenZone("Stay");
    // 50 frames of 0.02 s are one of the two seconds asked for, so half of the alpha is gone.
    Frames(50);  // a second inside
    EXPECT_TRUE(zone._playerIsInTrigger);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(raised, 0);

    MovePip({100, 0});  // out before the time: the count stops
    Frames(3);
    EXPECT_EQ(zone.timer, 0);
    MovePip({0, 0});
    Frames(3);
    EXPECT_GT(Alpha(), 0.9f) << "a new entry starts white";
    // With the three frames before, this is 113 frames or 2.26 s inside: past the two seconds, yet
    // the event comes once.
    Frames(110);
    EXPECT_EQ(raised, 1);
}

// `onLeaving` is the total after leaving, not what leaving adds: an Enter zone stays at 1, an Exit
// zone goes from 0 to 1.
TEST_F(Zones, EnterAndExitZonesRaiseOnTheirEdge) {
    struct Case {
        const char* kind;
        int onEntering, onLeaving;
    };
    for (Case c : {Case{"Enter", 1, 1}, Case{"Exit", 0, 1}}) {
        OpenZone(c.kind);
        Frames(3);
        EXPECT_EQ(raised, c.onEntering) << c.kind;
        MovePip({100, 0});
        Frames(3);
        EXPECT_EQ(raised, c.onLeaving) << c.kind;
        // The second kind needs a fresh level, but `raised` is a member that rebuilding the level
        // doesn't clear.
        raised = 0;
        TearDown();
        SetUp();
    }
}

TEST_F(Zones, FlyingIntoADeliveryZoneHandsTheItemsOver) {
    Open({{"Cog", "Breakable_hard"}}, 10, R"(  - name: Drop
    at: [0, -60]
    Quest_Conditions: {}
    QuestConditionTrigger: {}
    CircleCollider2D: {radius: 6, isTrigger: true}
)");
    Take("Cog");
    // Flying in is all it takes: the one stored item leaves the pack, counts as delivered and
    // finishes the quest of the zone's own conditions.
    MovePip({0, -60});
    Frames(10);
    EXPECT_EQ(pack->questItems_Stored(), 0);
    EXPECT_EQ(Quest().Delivered, 1);
    EXPECT_TRUE(Find("Drop")->GetComponent<Quest_Conditions>()->QuestFinished);
}
