// The finish screen's score and count-up: points from the run, steps that always reach the total,
// loads that start afresh, and the collectable shown on the first finish only.
#include "core/game/GameManager.h"
#include "flight/pickups/CollectableObject.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "ui/core/PanelFixture.h"
#include "ui/finish/FinishLevelScreen.h"

namespace {

// Loads a scene with the finish screen, a run and a collectable, fills in the run's flight
// counters and save record, and reads back the score fields and label texts. Fly must come before
// the score is worked out, because the screen takes its points from the run. Some tests call
// single steps after GetRef; others call LoadFinalScore and let time pass until filling turns
// false. The run's counters and the screen stay the same objects across loads, which is how
// left-over state would show.
class FinishScreen : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        Write("scenes/Test.yaml", R"(objects:
  - name: Run
    GameManager: {}
  - name: Find
    CollectableObject: {Collectable: Picture}
    children:
      - {name: Picture, SpriteRenderer: {}}
  - name: UI
    Canvas: {}
    children:
      - name: Finish
        FinishLevelScreen:
          Pickup_Count: Pickups
          Saltos_Count: Saltos
          Time_Count: Time
          Total_Count: Total
          Total_Multipliers: Times
          BestScore_Text: Best
          ObjectCollected_Header: FoundHeader
          ObjectCollected: Found
          StarsHolder: Stars
        children:
          - {name: Pickups, CanvasText: {text: "-"}}
          - {name: Saltos, CanvasText: {text: "-"}}
          - {name: Time, CanvasText: {}}
          - {name: Total, CanvasText: {}}
          - {name: Times, CanvasText: {}}
          - {name: Best, CanvasText: {}}
          - {name: FoundHeader, CanvasText: {}}
          - {name: Found, CanvasImage: {}}
          - {name: Stars, CanvasImage: {}}
)");
        Scenes::Load("Test");
        Frames(1);
        screen = Get<FinishLevelScreen>("UI/Finish");
        gm = Get<GameManager>("Run");
        ASSERT_TRUE(screen && gm);
        // The save record has to exist before its time is written. 83.25 s is 60 + 23.25, which
        // the screen shows as 01:23.250.
        gm->activeLevelDataSave = LevelData_Save{};
        gm->activeLevelDataSave->LevelTime = 83.25f;
    }
    void Fly(int pickups, int saltos, int chains) {
        gm->activeFlightData.LevelPickups = pickups;
        gm->activeFlightData.SaltosMade = saltos;
        gm->activeFlightData.ChainCompleted = chains;
    }
    std::string Text(const std::string& name) const { return Get<CanvasText>("UI/Finish/" + name)->text; }

    FinishLevelScreen* screen = nullptr;
    GameManager* gm = nullptr;
};

// Flowers and somersaults each bring the point value, and the sum is multiplied by one more than
// the chains: (12 + 3) * 10 * (1 + 1) = 300, and 4 * 10 * 3 = 120. Halves round to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
TEST_F(FinishScreen, PointsComeFromFlowersSomersaultsAndChains) {
    struct Case {
        int pickups, saltos, chains;
        float pickupPoint;
        float total;
    };
    for (const Case& c : {Case{12, 3, 1, 10, 300}, Case{0, 0, 0, 10, 0}, Case{1, 0, 0, 2.5f, 2},
                          Case{1, 0, 0, 3.5f, 4}, Case{4, 0, 2, 10, 120}}) {
        Fly(c.pickups, c.saltos, c.chains);
        screen->PickupPoint = c.pickupPoint;
        screen->GetRef();
        screen->CalculateScore();
        EXPECT_EQ(screen->TotalScore, c.total) << c.pickups << " flowers at " << c.pickupPoint;
    }
}

// The step is the authored step times the total over 1000: 10 * 2500 / 1000 = 25. For 99 points
// that would be 0.99, and for an authored step of 0 it would be 0; both are raised to 1, as a step
// of 0 would never reach the total.
TEST_F(FinishScreen, TheStepScalesWithTheTotalAndIsNeverZero) {
    struct Case {
        int authored;
        float total;
        int step;
    };
    for (const Case& c :
         {Case{10, 2500, 25}, Case{10, 1000, 10}, Case{10, 99, 1}, Case{10, 0, 1}, Case{0, 5000, 1}})
        EXPECT_EQ(FinishLevelScreen::StepFor(c.authored, c.total), c.step) << c.total;
}

TEST_F(FinishScreen, ASmallTotalCountsUpToItsEndAndASecondLoadStartsAfresh) {
    Fly(3, 2, 0);  // 50 points: a step of 0.5 would be 0 points
    screen->LoadFinalScore();
    EXPECT_EQ(screen->AmountPerStep, 1);
    // At one point a step the count needs 50 steps, and all of them have to fit into this time.
    RunFor(2.5);
    EXPECT_FALSE(screen->filling);
    EXPECT_EQ(Text("Total"), "50");
    EXPECT_EQ(Text("Pickups"), "3 * 10");
    EXPECT_EQ(Text("Saltos"), "2 * 10");
    EXPECT_EQ(Text("Time"), "01:23.250");
    // No chain was completed, so the multiplier is the plain 1.
    EXPECT_EQ(Text("Times"), "1");

    // The same screen is loaded again with its old counter at 50 and its old step at 1, neither of
    // which may leak into this load.
    Fly(250, 0, 0);  // 2500 points
    screen->LoadFinalScore();
    EXPECT_EQ(screen->AmountPerStep, 25) << "rescaled from the authored step, not from the last load";
    EXPECT_EQ(screen->fillcounter, 25) << "counting from 0 again: one step in, not on from 50";
    // 2500 points at 25 a step make 100 steps: half a second is too short for them, and four more
    // are enough.
    RunFor(0.5);
    EXPECT_TRUE(screen->filling);
    RunFor(4);
    EXPECT_EQ(Text("Total"), "2500");
    // Run unchanged on purpose: scaling the current 25 instead of the authored 10 would give about
    // 62 here.
    screen->LoadFinalScore();
    EXPECT_EQ(screen->AmountPerStep, 25) << "a third load is the same as the second";
}

// Two chains make the multiplier 3, but 3 times nothing is still 0. With nothing to count, filling
// ends without a step, and the flower line keeps the dash the scene gave it.
TEST_F(FinishScreen, ARunWithoutPointsShowsTimeAndMultiplierAndEndsAtOnce) {
    Fly(0, 0, 2);
    screen->LoadFinalScore();
    Frames(2);
    EXPECT_FALSE(screen->filling);
    EXPECT_EQ(Text("Total"), "0");
    EXPECT_EQ(Text("Times"), "3");
    EXPECT_EQ(Text("Time"), "01:23.250");
    EXPECT_EQ(Text("Pickups"), "-") << "no step lit the flower line";
}

TEST_F(FinishScreen, TheCollectableShowsOnTheFirstFinishOnly) {
    screen->GetRef();
    // A count of 1 is the first finish, so the finish being shown is already included in it.
    gm->activeLevelDataSave->LevelFinished = 1;
    screen->SetCollectedObject();
    EXPECT_TRUE(Find("UI/Finish/Found")->ActiveSelf());
    EXPECT_TRUE(Find("UI/Finish/FoundHeader")->ActiveSelf());
    // The picture and its header are on from the call above, so a repeat finish has to switch them
    // off, not just leave them.
    gm->activeLevelDataSave->LevelFinished = 2;
    screen->SetCollectedObject();
    EXPECT_FALSE(Find("UI/Finish/Found")->ActiveSelf());
    EXPECT_FALSE(Find("UI/Finish/FoundHeader")->ActiveSelf());
}

}  // namespace
