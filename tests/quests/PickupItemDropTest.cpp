// A carried pickup item knocked out by hard hits: back into the level, or lost, by its fragility.
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "core/data/PersistantData.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/Pip_QuestController.h"

namespace {
class ItemDrops : public SceneFixture {
protected:
    // Writes a level with two pickup items, starts the quest and returns Cog as already carried.
    // Bolt is never touched: it keeps the quest at one of two items when Cog is lost, so the quest
    // stays active.
    Pickup_QuestItem& Open(const char* dropSound) {
        Write("data/quests/pick.yaml", "type: PipQuest\nquestType: Pickup\n");
        // The text passes through fmt::format, so literal YAML braces are doubled, and the single
        // {} after SFXdrop takes the sound's name.
        Write("scenes/Level.yaml", fmt::format(R"(objects:
  - name: Quests
    Pip_QuestController: {{questTypes: [quests/pick]}}
  - name: Pickups
    QuestItem_Holder: {{type: Pickup}}
    children:
      - name: Cog
        Pickup_QuestItem: {{SFXdrop: {}}}
        Rigidbody2D: {{}}
        CircleCollider2D: {{radius: 2, isTrigger: true}}
      - name: Bolt
        Pickup_QuestItem: {{}}
        CircleCollider2D: {{radius: 2, isTrigger: true}}
)",
                                               dropSound));
        MakeApp(RegisterGameTypes);
        Scene* scene = Scenes::Load("Level");
        Frames(1);
        quests = scene->Find("Quests")->GetComponent<Pip_QuestController>();
        PersistantData::QuestTypeToPlay = QuestType::Pickup;
        quests->SetupQuest();
        quests->StartQuest();
        auto& item = *scene->Find("Pickups/Cog")->GetComponent<Pickup_QuestItem>();
        Carry(item);
        return item;
    }
    /// As when the backpack takes it.
    static void Carry(Pickup_QuestItem& item) {
        // There is no backpack in this scene, so the two flags are set by hand: collected, and no
        // longer there to be taken.
        item._isCollected = true;
        item._isActive = false;
    }
    Pip_QuestController* quests = nullptr;
};
}  // namespace

TEST_F(ItemDrops, HitsSurvivedFollowTheDropSound) {
    struct Case {
        const char* sound;
        int hitsToLose;  // 0: never within these hits
    };
    for (Case c : {Case{"G_Water_Drop", 1}, Case{"Breakable_Glass", 2}, Case{"Breakable_hard", 0}}) {
        Pickup_QuestItem& item = Open(c.sound);
        for (int hit = 1; hit <= 3; ++hit) {
            item.ReturnItemToLevel({0, 0}, 1);
            // For Breakable_Glass, with 2, hit 1 gives false and Delivered stays 0, then hit 2
            // gives true and Delivered becomes 1. With 0 the first test keeps this false for all
            // three hits.
            const bool lost = c.hitsToLose != 0 && hit >= c.hitsToLose;
            EXPECT_EQ(quests->ActiveQuest()->Delivered, lost ? 1 : 0) << c.sound << " hit " << hit;
            if (lost) {
                EXPECT_TRUE(item.IsCollected()) << "a lost item stays out of play";
                // A lost item does not come back into the level, so the checks below no longer
                // apply to it.
                break;
            }
            EXPECT_FALSE(item.IsCollected()) << "back in the level";
            EXPECT_FALSE(item._coll->isTrigger) << "a solid thing while it falls";
            // A frame here is 0.02 s, so 45 frames stop at 0.9 s and the 10 after them reach 1.1
            // s, one check on either side of the one-second wait.
            Frames(45);  // 0.9 s: not yet
            EXPECT_FALSE(item.IsItemActive());
            Frames(10);
            EXPECT_TRUE(item.IsItemActive()) << "collectable again a second after the hit";
            EXPECT_TRUE(item._coll->isTrigger);
            // The next hit must find the item carried again, as ReturnItemToLevel is meant for an
            // item that has been taken.
            Carry(item);  // taken up again
        }
        EXPECT_EQ(quests->ActiveQuest()->progress, QuestProgress::Active) << "one of two items resolved";
        // Ends this case's app before Open makes a new one with another drop sound.
        app.reset();
    }
}
