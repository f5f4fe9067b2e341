// Item holders: what each kind switches on and scores at a run's set-up, and the time trial's chain.
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"
#include "quests/Pip_QuestController.h"
#include "quests/Pip_QuestItem.h"
#include "quests/QuestItem_Holder.h"

namespace {
class Holders : public SceneFixture {
protected:
    // Builds one level with a holder for each of the three kinds, holding 4, 5 and 2 items. The
    // differing counts let a target be traced to its holder.
    void SetUp() override {
        SceneFixture::SetUp();
        // The kind serves as both file name and questType, and the file names must match the
        // questTypes paths in the level below.
        for (const char* kind : {"Pickup", "TimeTrial", "Photo"})
            Write(std::string("data/quests/") + kind + ".yaml",
                  std::string("type: PipQuest\nquestType: ") + kind + "\n");
        std::string text =
            "objects:\n  - name: Quests\n    Pip_QuestController:\n"
            "      questTypes: [quests/Pickup, quests/TimeTrial, quests/Photo]\n"
            "  - {name: Run, GameManager: {}}\n";
        text += Holder("Pickups", "Pickup", "Pickup_QuestItem", 4);
        text += Holder("Balloons", "TimeTrial", "Pip_QuestItem", 5);
        text += Holder("Photos", "Photo", "Pip_QuestItem", 2);
        Write("scenes/Level.yaml", text);
        MakeApp(RegisterGameTypes);
        scene = Scenes::Load("Level");
        Frames(1);
        quests = scene->Find("Quests")->GetComponent<Pip_QuestController>();
    }
    // Returns the YAML for one holder with children named I0 to I(count - 1), the names Item looks
    // up. The leading spaces matter, as the text is appended to the `objects` list.
    static std::string Holder(const std::string& name, const std::string& kind, const std::string& item,
                              int count) {
        std::string out =
            "  - name: " + name + "\n    QuestItem_Holder: {type: " + kind + "}\n    children:\n";
        for (int i = 0; i < count; ++i)
            out += "      - {name: I" + std::to_string(i) + ", " + item +
                   ": {}, CircleCollider2D: {radius: 2, isTrigger: true}}\n";
        return out;
    }
    QuestItem_Holder* HolderOf(const char* name) {
        return scene->Find(name)->GetComponent<QuestItem_Holder>();
    }
    // Asks for Pip_QuestItem even in the Pickups holder, whose children carry Pickup_QuestItem, so
    // the lookup has to work through the base type.
    Pip_QuestItem* Item(const char* holder, int i) {
        return scene->Find(std::string(holder) + "/I" + std::to_string(i))->GetComponent<Pip_QuestItem>();
    }
    // `count` must not exceed the number of items the holder was built with, since each item found
    // is used without a null check.
    int ActiveItems(const char* holder, int count) {
        int on = 0;
        for (int i = 0; i < count; ++i) on += Item(holder, i)->Object().ActiveSelf() ? 1 : 0;
        return on;
    }
    // Only sets the quest up, so what set-up does can be checked by itself. Tests that take items
    // call StartQuest afterwards.
    void Play(QuestType kind) {
        PersistantData::QuestTypeToPlay = kind;
        quests->SetupQuest();
    }
    Scene* scene = nullptr;
    Pip_QuestController* quests = nullptr;
};
}  // namespace

TEST_F(Holders, OnlyTheRunsKindIsSwitchedOnAndSetsTheTarget) {
    EXPECT_EQ(ActiveItems("Pickups", 4) + ActiveItems("Balloons", 5) + ActiveItems("Photos", 2), 0)
        << "every item is off from creation";
    struct Case {
        QuestType kind;
        const char* holder;
        int count, target;
        float targetScore, startScore;
    };
    // The order of the rows matters: the photo row follows the time trial and expects the 10 and
    // 10 which that run left behind.
    const Case cases[] = {
        {QuestType::Pickup, "Pickups", 4, 4, 4, 0},
        {QuestType::TimeTrial, "Balloons", 5, 5, 10, 10},
        {QuestType::Photo, "Photos", 2, 0, 10, 10},  // photos switch nothing on and leave the score
    };
    // All kinds are played in the same level without reloading, so each set-up must also switch
    // off the items of the kind before it. The sum over all holders shows this: after the time
    // trial it is 5, not 9.
    for (const Case& c : cases) {
        Play(c.kind);
        ASSERT_EQ(quests->ActiveQuest()->type, c.kind);
        EXPECT_EQ(quests->ActiveQuest()->Target, c.target) << c.holder;
        EXPECT_EQ(quests->targetScore, c.targetScore) << c.holder;
        EXPECT_EQ(quests->questScore, c.startScore) << c.holder;
        EXPECT_EQ(ActiveItems(c.holder, c.count), c.target) << c.holder;
        EXPECT_EQ(ActiveItems("Pickups", 4) + ActiveItems("Balloons", 5) + ActiveItems("Photos", 2), c.target)
            << "the other kinds are off";
        EXPECT_EQ(quests->GetActiveItemHolder(), HolderOf(c.holder));
    }
}

TEST_F(Holders, OnlyTheCurrentBalloonCanBeTaken) {
    Play(QuestType::TimeTrial);
    quests->StartQuest();
    QuestItem_Holder* chain = HolderOf("Balloons");
    EXPECT_TRUE(Item("Balloons", 0)->IsItemActive());
    EXPECT_FALSE(Item("Balloons", 1)->IsItemActive());
    EXPECT_EQ(chain->GetCurrentBalloon(), Item("Balloons", 0));

    int announced = 0;
    // GetQuestItem belongs to the class and not to one holder, and this listener refers to a local
    // variable. The set-up at the end of the test removes it before that variable goes away.
    QuestItem_Holder::GetQuestItem.Add(&announced, [&announced] { ++announced; });
    // Balloon 2 is reported while balloon 0 is current. The call returns true and is announced,
    // yet CurBalloon stays 0.
    EXPECT_TRUE(chain->QuestItemTriggered(Item("Balloons", 2))) << "counts as taken...";
    EXPECT_EQ(chain->CurBalloon, 0) << "...but does not move the chain";

    // Taken in chain order, each balloon is the current one when it is touched, so the chain moves
    // on each time until the last.
    for (int i = 0; i < 5; ++i) {
        Item("Balloons", i)->TriggeredByPlayer();
        EXPECT_TRUE(Item("Balloons", i)->IsCollected());
    }
    // The index stops at 4, the last of five, so GetCurrentBalloon still has a balloon to return.
    EXPECT_EQ(chain->CurBalloon, 4) << "the last balloon stays current";
    EXPECT_EQ(chain->GetCurrentBalloon(), Item("Balloons", 4));
    // One announcement from the out-of-turn report of balloon 2 and five from the loop.
    EXPECT_EQ(announced, 6);

    // A restart sets the chain up afresh.
    Play(QuestType::TimeTrial);
    EXPECT_EQ(ActiveItems("Balloons", 5), 5);
    EXPECT_FALSE(Item("Balloons", 0)->IsCollected());
    EXPECT_EQ(QuestItem_Holder::GetQuestItem.Count(), 0) << "its listeners subscribe again";
}

TEST_F(Holders, ABurstBalloonCrashesTheRunAndSwitchesTheChainOff) {
    Play(QuestType::TimeTrial);
    quests->StartQuest();
    auto* run = scene->Find("Run")->GetComponent<GameManager>();
    // Put in flight by hand, so that the change to Crashed can only come from the burst.
    run->gameState = GameManager::GameStates::Flight;
    HolderOf("Balloons")->BalloonExplode();
    EXPECT_EQ(run->gameState, GameManager::GameStates::Crashed);
    // Balloon 0 is the telling one, as it could be taken once the quest had started.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Item("Balloons", i)->IsItemActive());
}
