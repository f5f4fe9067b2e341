// The finish balloon's count: five lamps over 4.5 s from the pip's entry to the level's end, put out
// by leaving, barred in an unfinished race, and ready again once the level's start clears it.
#include "flight/run/Balloon.h"
#include "flight/run/RunFixture.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"

namespace {

class FinishBalloon : public RunScene {
protected:
    void SetUp() override {
        RunScene::SetUp();
        std::string lamps;
        for (int i = 1; i <= 5; ++i)
            lamps += fmt::format("      - {{name: L{0}, SpriteRenderer: {{color: \"#ffffff00\"}}}}\n", i);
        // A custom start with nothing wired to it: no launch, the pip stays where the test puts it.
        Open("levelStart: Custom", R"(  - name: Balloon
    at: [100, 0]
    Balloon: {_lamp1: L1, _lamp2: L2, _lamp3: L3, _lamp4: L4, _lamp5: L5, _PlayerSpot: Spot}
    BoxCollider2D: {isTrigger: true, size: [26, 18], offset: [0, 15]}
    children:
      - {name: Spot, at: [0, 12]}
)" + lamps);
        balloon = Find("Balloon")->GetComponent<Balloon>();
        Frames(1);
        pip->SetFlightState(FS::DisabledAndKinematic);
        balloon->ClearCountdown();
        balloon->SetColliders(true);
        balloon->waitState();
    }
    void PipAt(Vec2 at) { pip->RB2d->SetBodyPosition(at); }
    void Enter() { PipAt({100, 14}); }
    void Leave() { PipAt({40, 14}); }
    float Lamp(int i) {
        return Find(fmt::format("Balloon/L{}", i).c_str())->GetComponent<SpriteRenderer>()->color.a;
    }

    Balloon* balloon = nullptr;
};

TEST_F(FinishBalloon, FiveLampsLightOverFourAndAHalfSecondsAndThenTheLevelEnds) {
    const double entered = Time::time;
    Enter();
    double ended = TimeWhen([&] { return run->IsFinished; }, 8) - entered;
    EXPECT_NEAR(ended, 4.5, 0.041);
    for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(Lamp(i), 1) << i;

    // Done: coming back counts nothing until the next run's start clears the balloon.
    Leave();
    Frames(5);
    Enter();
    Frames(300);
    EXPECT_EQ(run->QuestsFinished, 1);
}

TEST_F(FinishBalloon, LeavingPutsTheLampsOutAndTheNextEntryStartsFromTheFirst) {
    Enter();
    Frames(140);  // 2.8 s: three lamps lit
    EXPECT_FLOAT_EQ(Lamp(3), 1);
    EXPECT_FLOAT_EQ(Lamp(4), 0);
    Leave();
    Frames(20);
    for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(Lamp(i), 0) << i;
    EXPECT_FALSE(balloon->_isTriggered);

    const double entered = Time::time;
    Enter();
    EXPECT_NEAR(TimeWhen([&] { return run->IsFinished; }, 8) - entered, 4.5, 0.041);
}

TEST_F(FinishBalloon, AnUnfinishedRaceDoesNotCountAndAFinishedOneNeedsAFreshEntry) {
    Write("data/quests/race.yaml", "type: PipQuest\nquestType: TimeTrial\n");
    PipQuest* race = Resources::Load<PipQuest>("quests/race");
    Pip_QuestController::Instance()->SetActiveQuest(race);
    race->progress = QuestProgress::Active;
    Enter();
    Frames(300);
    EXPECT_FALSE(balloon->_isTriggered);

    race->progress = QuestProgress::ReadyToFinish;
    Frames(50);
    EXPECT_FALSE(balloon->_isTriggered) << "staying in the basket does not start it";
    Leave();
    Frames(5);
    Enter();
    Frames(5);
    EXPECT_TRUE(balloon->_isTriggered);
}

}  // namespace
