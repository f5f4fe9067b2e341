// The quest controller's choice of quest, its progress and its score in stars.
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "core/data/PersistantData.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"
#include "quests/Pip_QuestController.h"
#include "quests/QuestItem_Holder.h"

// The stars are score times three over the target, rounded down and held between 0 and 3. For 4 of
// 5 that is 12 / 5 = 2.4, so two stars; for 12 of 4 it is 9, cut to three. A target of zero gives
// no stars whatever the score, so the division must not be reached there.
TEST(QuestStars, ThirdsOfTheTargetRoundedDownWithinZeroToThree) {
    struct Case {
        float score, target;
        int stars;
    };
    // The third star needs the whole target: 7 of 8 gives 21 / 8 = 2.6 and stays at two.
    const Case cases[] = {
        // A pickup quest of 5 items, item by item.
        {0, 5, 0},
        {1, 5, 0},
        {2, 5, 1},
        {3, 5, 1},
        {4, 5, 2},
        {5, 5, 3},
        // Time trials start at full marks and lose up to 2 a balloon.
        {8, 8, 3},
        {7, 8, 2},
        {9, 10, 2},
        {0, 8, 0},
        // Nothing to score, or out of range.
        {0, 0, 0},
        {1, 0, 0},
        {-1, 0, 0},
        {-3, 8, 0},
        {12, 4, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pip_QuestController::StarsFor(c.score, c.target), c.stars) << c.score << " of " << c.target;
}

namespace {
// Two of the three quest files are of the Pickup kind and differ in their description alone, which
// is how a test tells which of them was chosen.
class QuestScene : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("data/quests/pickA.yaml", "type: PipQuest\nquestType: Pickup\nDescription: first\n");
        Write("data/quests/pickB.yaml", "type: PipQuest\nquestType: Pickup\nDescription: second\n");
        Write("data/quests/race.yaml", "type: PipQuest\nquestType: TimeTrial\nDescription: race\n");
        MakeApp(RegisterGameTypes);
    }
    // Opens a level holding the controller; `level` is YAML for further objects, indented by two
    // spaces because it continues the `objects` list. The race stands between the two pickups in
    // questTypes, so a choice by kind has to look past it.
    Pip_QuestController* Open(const std::string& level) {
        Write("scenes/Level.yaml",
              "objects:\n  - name: Quests\n    Pip_QuestController:\n      activeQuestType: Pickup\n"
              "      questTypes: [quests/pickA, quests/race, quests/pickB]\n" +
                  level);
        scene = Scenes::Load("Level");
        Frames(1);
        return scene->Find("Quests")->GetComponent<Pip_QuestController>();
    }
    Scene* scene = nullptr;
};

// YAML for a holder with `count` items beneath it. They stand 10 apart with a radius of 2, so
// their colliders don't overlap. The items are Pickup_QuestItem whatever `kind` the holder has.
std::string Items(const std::string& holder, const std::string& kind, int count) {
    std::string out = "  - name: " + holder + "\n    QuestItem_Holder: {type: " + kind + "}\n    children:\n";
    for (int i = 0; i < count; ++i)
        out += "      - {name: Item" + std::to_string(i) + ", at: [" + std::to_string(10 * i) +
               ", 0], Pickup_QuestItem: {}, CircleCollider2D: {radius: 2, isTrigger: true}}\n";
    return out;
}
}  // namespace

TEST_F(QuestScene, AZeroTargetScoresNoStars) {
    Pip_QuestController* quests = Open("");
    quests->SetupTargetScore(0);
    quests->AddScore(1);
    EXPECT_EQ(quests->_starScore, 0);
    EXPECT_EQ(quests->GetStarScore(), 0);
    EXPECT_EQ(quests->GetQuestScoreNormalized(), 0);

    // A new target starts the score afresh. 2 of 4 is 6 / 4 = 1.5, one star, and half the target;
    // had the earlier point been carried over, 3 of 4 would give two stars and 0.75.
    quests->SetupTargetScore(4);
    quests->AddScore(2);
    EXPECT_EQ(quests->GetStarScore(), 1);
    EXPECT_FLOAT_EQ(quests->GetQuestScoreNormalized(), 0.5f);
}

TEST_F(QuestScene, TheLastQuestOfTheKindWinsAndTheKindCarriesOver) {
    Pip_QuestController* quests = Open(Items("Pickups", "Pickup", 3));
    // QuestTypeToPlay belongs to no scene object, so each test that calls SetupQuest sets it first
    // and doesn't lean on what an earlier test left there.
    PersistantData::QuestTypeToPlay = QuestType::None;
    quests->SetupQuest();
    ASSERT_NE(quests->ActiveQuest(), nullptr);
    EXPECT_EQ(quests->ActiveQuest()->Description, "second");

    PersistantData::QuestTypeToPlay = QuestType::TimeTrial;
    quests->SetupQuest();
    EXPECT_EQ(quests->ActiveQuest()->Description, "race");
    // The level itself says Pickup, so getting the race again shows that the kind set by the last
    // run has replaced the level's own.
    PersistantData::QuestTypeToPlay = QuestType::None;
    quests->SetupQuest();
    EXPECT_EQ(quests->activeQuestType, QuestType::TimeTrial) << "no choice keeps the last run's kind";
    EXPECT_EQ(quests->ActiveQuest()->Description, "race");
}

TEST_F(QuestScene, ProgressCountsOnlyOnceStartedAndReachesReadyToFinish) {
    Pip_QuestController* quests = Open(Items("Pickups", "Pickup", 2));
    PersistantData::QuestTypeToPlay = QuestType::Pickup;
    quests->SetupQuest();
    PipQuest* quest = quests->ActiveQuest();
    // The target comes from the two items under the holder. The steps below count on it: the first
    // delivery must leave the quest short and the second must fill it.
    ASSERT_EQ(quest->Target, 2);
    quests->AddQuestProgress(1);
    EXPECT_EQ(quest->Delivered, 0) << "ignored before the first start";

    // Each counter's address also serves as the key of its listener.
    int changes = 0, ready = 0;
    quest->OnQuestStatusChanged.Add(&changes, [&changes] { ++changes; });
    quest->OnQuestReadyToFinish.Add(&ready, [&ready] { ++ready; });
    quests->StartQuest();
    EXPECT_EQ(quest->progress, QuestProgress::Active);
    quests->AddQuestProgress(1);
    EXPECT_EQ(quest->progress, QuestProgress::Active);
    quests->AddQuestProgress(1);
    EXPECT_EQ(quest->progress, QuestProgress::ReadyToFinish);
    // The start and both deliveries together raise the status event once, and reaching the target
    // raises the ready event once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ready, 1);

    // The next set-up clears the quest and its listeners.
    quests->SetupQuest();
    // The pointer taken before the second set-up is still read here: the same quest object is
    // cleared in place.
    EXPECT_EQ(quest->progress, QuestProgress::NotActive);
    EXPECT_EQ(quest->Delivered, 0);
    EXPECT_EQ(quest->OnQuestStatusChanged.Count(), 0);
}
