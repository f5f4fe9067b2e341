// Time-trial balloons: the chain's order, each balloon's clock and cost, its feedback picture and the
// burst that crashes the run.
#include <gtest/gtest.h>

#include <cmath>

#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Rigidbody2D.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/QuestItem_Holder.h"
#include "quests/race/Balloon_QuestItem.h"
#include "ui/UiFixture.h"

namespace {
class Balloons : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Write("data/quests/Race.yaml", "type: PipQuest\nquestType: TimeTrial\n");
        std::string text =
            "objects:\n  - {name: Quests, Pip_QuestController: {questTypes: [quests/Race]}}\n"
            "  - {name: Run, GameManager: {}}\n"
            "  - {name: Pip, active: false, tags: [Player], FlightControlled: {}, "
            "Rigidbody2D: {gravityScale: 0}, CircleCollider2D: {radius: 1}}\n"
            "  - name: Race\n    QuestItem_Holder: {type: TimeTrial}\n    children:\n";
        for (int i = 0; i < kCount; ++i)
            text += "      - {name: B" + std::to_string(i) + ", at: [" + std::to_string(20 + 80 * i) +
                    ", 0], SpriteRenderer: {}, Balloon_QuestItem: {SpriteNum: 0}, "
                    "CircleCollider2D: {radius: 6, isTrigger: true}}\n";
        Open(text);
        Frames(1);
        quests = Get<Pip_QuestController>("Quests");
        run = Get<GameManager>("Run");
        pop.name = "pop";
        good.name = "good";
        late.name = "late";
        perfect.name = "perfect";
        waiting.name = "waiting";
        for (int i = 0; i < kCount; ++i) {
            Balloon(i)->_feedbackSprites = {&pop, &good, &late, &perfect};
            Balloon(i)->_oldSPsprite = &waiting;
        }
    }
    Balloon_QuestItem* Balloon(int i) { return Get<Balloon_QuestItem>("Race/B" + std::to_string(i)); }
    QuestItem_Holder* Chain() { return Get<QuestItem_Holder>("Race"); }
    /// Sets the race up and starts it, as a launch and the countdown do.
    void Start() {
        PersistantData::QuestTypeToPlay = QuestType::TimeTrial;
        quests->SetupQuest();
        quests->StartQuest();
        run->gameState = GameManager::GameStates::Flight;
    }
    Sprite* Shown(int i) { return Balloon(i)->_sp->sprite; }

    static constexpr int kCount = 3;
    Pip_QuestController* quests = nullptr;
    GameManager* run = nullptr;
    Sprite pop, good, late, perfect, waiting;
};
}  // namespace

TEST_F(Balloons, BandsFollowTheTargetTimeAndWindow) {
    struct Case {
        float targetTime, window, clock;
        float cost;
        int picture;
    };
    const Case cases[] = {
        {10, 3, 9.7f, 0, 3},   {10, 3, 10.0f, 0, 3},  {10, 3, 10.5f, -1, 1}, {10, 3, 11.5f, -2, 2},
        {10, 3, 12.0f, -2, 2}, {10, 3, 12.5f, -2, 0},  // past the last band the authored picture stays
        {20, 6, 19.9f, 0, 3},  {20, 6, 21.0f, -1, 1}, {20, 6, 23.5f, -2, 2}, {20, 6, 25.0f, -2, 0},
    };
    for (const Case& c : cases) {
        Balloon_QuestItem* b = Balloon(0);
        b->TargetTime = c.targetTime;
        b->ScoreTimeWindow = c.window;
        b->CalculateTargetScores(c.targetTime, c.window);
        EXPECT_EQ(b->ScoreChangeFor(c.clock), c.cost) << c.targetTime << " s, clock " << c.clock;
        EXPECT_EQ(b->SpriteNumFor(c.clock, 0), c.picture) << c.targetTime << " s, clock " << c.clock;
    }
    Balloon(0)->CalculateTargetScores(20, 6);
    EXPECT_EQ(Balloon(0)->targetScore, (std::vector<float>{20, 22, 24}));
}

TEST_F(Balloons, OneBalloonIsLiveAtATimeInOrderAndEachTakenOneScores) {
    Start();
    ASSERT_EQ(quests->questScore, 2 * kCount) << "a race starts with full marks";
    EXPECT_TRUE(Balloon(0)->IsItemActive());
    EXPECT_TRUE(Balloon(0)->ClockRunning());
    for (int i = 1; i < kCount; ++i) EXPECT_FALSE(Balloon(i)->IsItemActive() || Balloon(i)->ClockRunning());

    Balloon(2)->TriggeredByPlayer();
    EXPECT_FALSE(Balloon(2)->IsCollected()) << "a waiting balloon cannot be taken";

    // Taken in the first, second and third band in turn.
    const float clocks[] = {9.7f, 10.5f, 11.5f};
    const float scores[] = {6, 5, 3};
    Sprite* pictures[] = {&perfect, &good, &late};
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(Chain()->GetCurrentBalloon(), Balloon(i));
        Balloon(i)->ItemScore = clocks[i];
        Balloon(i)->TriggeredByPlayer();
        EXPECT_TRUE(Balloon(i)->IsCollected());
        EXPECT_FALSE(Balloon(i)->ClockRunning());
        EXPECT_EQ(quests->questScore, scores[i]);
        EXPECT_EQ(Shown(i), pictures[i]);
        EXPECT_EQ(quests->ActiveQuest()->Delivered, i + 1);
        if (i + 1 < kCount) {
            EXPECT_TRUE(Balloon(i + 1)->IsItemActive());
            EXPECT_TRUE(Balloon(i + 1)->ClockRunning());
        }
        Balloon(i)->TriggeredByPlayer();
        EXPECT_EQ(quests->ActiveQuest()->Delivered, i + 1) << "a taken balloon counts once";
    }
    EXPECT_EQ(quests->ActiveQuest()->progress, QuestProgress::ReadyToFinish);
    EXPECT_EQ(quests->GetStarScore(), 1);  // 3 of 6
}

TEST_F(Balloons, TheClockRunsOnGameTimeCallsTheDangerAndBurstsTheBalloon) {
    Start();
    EXPECT_FLOAT_EQ(Balloon(0)->ItemScore, -0.1f);
    int dangers = 0;
    QuestItem_Holder::ItemDangered.Add(&dangers, [&dangers] { ++dangers; });
    Run(12.0);  // 600 frames of 0.02 s: the clock stands at 11.9 s
    EXPECT_NEAR(Balloon(0)->ItemScore, 11.9f, 1e-3f);
    EXPECT_EQ(dangers, 0);
    Run(0.2);
    EXPECT_GT(dangers, 0) << "from 12 s on, every frame";
    EXPECT_EQ(run->gameState, GameManager::GameStates::Flight);

    Run(1.0);
    EXPECT_EQ(run->gameState, GameManager::GameStates::Crashed) << "past 13 s it bursts";
    EXPECT_EQ(quests->ActiveQuest()->Delivered, 0) << "a burst balloon adds no progress";
    EXPECT_FALSE(Balloon(0)->ClockRunning());
    for (int i = 0; i < kCount; ++i) EXPECT_FALSE(Balloon(i)->IsItemActive());
    EXPECT_EQ(Shown(0), &pop) << "the authored picture tells of the burst";

    // A restart puts every balloon back to waiting and only the first goes live.
    Start();
    for (int i = 0; i < kCount; ++i) {
        EXPECT_FALSE(Balloon(i)->_isTriggered);
        EXPECT_FALSE(Balloon(i)->IsCollected());
        EXPECT_EQ(Shown(i), &waiting);
    }
    EXPECT_FLOAT_EQ(Balloon(0)->ItemScore, -0.1f);
    EXPECT_TRUE(Balloon(0)->IsItemActive());
    EXPECT_FALSE(Balloon(1)->IsItemActive());
}

TEST_F(Balloons, AFeedbackIndexWithoutAPictureShowsNone) {
    for (int i = 0; i < kCount; ++i) Balloon(i)->_feedbackSprites = {&pop, &good};  // no 2 or 3
    Balloon(2)->SpriteNum = -1;
    Start();
    Balloon(0)->ItemScore = 1;  // first band: picture 3
    Balloon(0)->TriggeredByPlayer();
    EXPECT_EQ(Balloon(0)->SpriteNum, 3);
    EXPECT_EQ(Shown(0), nullptr);
    Balloon(1)->ItemScore = 10.5f;  // second band: picture 1 is there
    Balloon(1)->TriggeredByPlayer();
    EXPECT_EQ(Shown(1), &good);
    Balloon(2)->ItemScore = 13.5f;  // the burst keeps the authored -1
    Balloon(2)->SetExplode();
    EXPECT_EQ(Shown(2), nullptr);
}

// The clock counts the flight's own time whatever the frame rate: a balloon taken after the same
// flight costs the same at 30 frames a second as at 144.
TEST_F(Balloons, TheClockReadsTheSameAtEveryFrameRate) {
    for (int fps : {30, 45, 50, 60, 144}) {
        Start();
        Frames(static_cast<int>(std::lround(4.5 * fps)), 1.0 / fps);
        // From -0.1 s, every physics step of 0.02 s run since the start: 4.5 s of them.
        EXPECT_NEAR(Balloon(0)->ItemScore, 4.4f, 1e-3) << fps << " frames a second";
    }
}

// A balloon is taken inside a physics step, often the first of a frame's two at a low rate: its clock
// holds the steps flown since the one before it was taken, not the whole frames before the take.
TEST_F(Balloons, ABalloonTakenInsideAStepReadsTheStepsFlownSinceTheLast) {
    // A pip in flight at 40 units/s through the balloons, 80 units apart: 2 s from one to the next.
    SceneObject* pip = scene->Find("Pip");
    ASSERT_NE(pip, nullptr);
    for (int fps : {30, 45, 60, 144}) {
        pip->SetActive(false);
        pip->SetPosition(Vec3(0));
        Start();
        pip->SetActive(true);
        pip->GetComponent<FlightControlled>()->flightState = FlightControlled::Flight_States::flight;
        pip->GetComponent<Rigidbody2D>()->SetVelocity(Vec2(40, 0));
        Frames(static_cast<int>(std::lround(3.0 * fps)), 1.0 / fps);
        ASSERT_TRUE(Balloon(1)->IsCollected()) << fps << " frames a second";
        EXPECT_NEAR(Balloon(1)->ItemScore, 1.9f, 1e-3) << fps << " frames a second";
    }
}
