// The stage card before a level and after a run: stored scores shown at once, stamps that pay once,
// a doubler that pays once per stamping, the fail stamp and the continue offer.
#include <gtest/gtest.h>

#include "core/data/GameplayData.h"
#include "core/data/LevelData.h"
#include "core/game/GameManager.h"
#include "core/save/SaveLoad.h"
#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Sprite.h"
#include "quests/PipQuest.h"
#include "ui/UiFixture.h"
#include "ui/cards/UI_StageInfo.h"
#include "ui/cards/UI_StoryPanel.h"

namespace {
// Holds a full stage card with its run and a small set of gameplay data. Tests open the card
// either before a level, with OpenLevelInfoPanel, or after a run, with OpenPanelSequence, then let
// frames pass and read the settled widgets. The wallet is global, so tests compare it with its
// value at their start.
class StageCardTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Open(R"(objects:
  - {name: Save, SaveLoad: {}}
  - {name: Run, GameManager: {}}
  - name: Canvas
    Canvas: {}
    children:
      - name: Card
        LayoutRect: {}
        UI_StageInfo:
          BG_Fill: Dim
          MainPanel: Panel
          ui_storyPanel: Panel/Story
          RetryButton: Panel/Retry
          PlayButton: Panel/Play
          HomeButton: Panel/Home
          ContinueBuy: Panel/ContinueBuy
          ContinueCosts: Panel/ContinueBuy/Price
          Doubler: Panel/Doubler
          StageName: Panel/Name
          QuestTypeName: Panel/Quest
          QuestIcon: Panel/Icon
          FlowersHeader: Panel/Tally
          FlowersEarned: Panel/Tally/Count
          RatingStamps: Panel/Stars
          Stamp1: Panel/S1
          Stamp2: Panel/S2
          Stamp3: Panel/S3
          StampFail: Panel/Fail
        children:
          - {name: Dim, LayoutRect: {}, CanvasImage: {}}
          - name: Panel
            LayoutRect: {}
            CanvasGroup: {}
            CanvasImage: {}
            children:
              - name: Story
                LayoutRect: {}
                UI_StoryPanel: {_textPanel: Text}
                children: [{name: Text, LayoutRect: {}, CanvasText: {}}]
              - {name: Retry, LayoutRect: {}, CanvasImage: {}, Button: {}}
              - name: Play
                LayoutRect: {}
                CanvasImage: {}
                Button: {}
                children: [{name: Label, LayoutRect: {}, CanvasText: {text: Play}}]
              - {name: Home, LayoutRect: {}, CanvasImage: {}, Button: {}}
              - name: ContinueBuy
                LayoutRect: {}
                CanvasImage: {}
                Button: {}
                children: [{name: Price, LayoutRect: {}, CanvasText: {}}]
              - {name: Doubler, LayoutRect: {}, CanvasImage: {}, Button: {}}
              - {name: Name, LayoutRect: {}, CanvasText: {}}
              - {name: Quest, LayoutRect: {}, CanvasText: {}}
              - {name: Icon, LayoutRect: {}, CanvasImage: {}}
              - name: Tally
                LayoutRect: {}
                CanvasText: {}
                children: [{name: Count, LayoutRect: {}, CanvasText: {}}]
              - {name: Stars, LayoutRect: {}, CanvasImage: {}}
              - name: S1
                LayoutRect: {}
                CanvasImage: {}
                children: [{name: Reward, LayoutRect: {}, CanvasText: {}}]
              - name: S2
                LayoutRect: {}
                CanvasImage: {}
                children: [{name: Reward, LayoutRect: {}, CanvasText: {}}]
              - name: S3
                LayoutRect: {}
                CanvasImage: {}
                children: [{name: Reward, LayoutRect: {}, CanvasText: {}}]
              - {name: Fail, LayoutRect: {}, CanvasImage: {}}
)");
        Frames(1);
        card = Get<UI_StageInfo>("Canvas/Card");
        run = Get<GameManager>("Run");
        for (int i = 0; i < 4; ++i) stars[i].name = "stars" + std::to_string(i);
        // The picture for n stars is stars[n - 1], so a score of 2 shows stars[1]. stars[3] is the
        // blank one, for no stars and for a failed run.
        data.quest_Stars_blue = {&stars[0], &stars[1], &stars[2]};
        data.blankSprite = &stars[3];
        // The running sums are 5, 15 and 35, all different, so the amount paid tells how many
        // stamps paid.
        data.stampRewards = {5, 10, 20};
        data.retryCosts = 100;
        data.quest_Bits_Color = Colors::Hex("#7ee0ff");
        // The manager keeps a pointer to the fixture's data, so a test can still change the data
        // after this.
        run->gameplayData = &data;
        quest.type = QuestType::Pickup;
        quest.Description = "Bring back the lost parts";
        level.Name = "Meadow";
        level.Level = 1;
        level.Text_PickupQuest = "The storm blew Bolt's bits all over the meadow.";
        level.Text_TimeTrialQuest = "Race the balloons!";
    }
    // Paths in these helpers start at the card's Panel. Dim lies outside it and has to be looked
    // up by its full path.
    CanvasImage* Image(const std::string& path) const {
        return Get<CanvasImage>("Canvas/Card/Panel/" + path);
    }
    std::string Text(const std::string& path) const {
        return Get<CanvasText>("Canvas/Card/Panel/" + path)->text;
    }
    // Asks for the whole hierarchy, so a reward label under a hidden stamp counts as hidden even
    // if its own switch is on.
    bool Shown(const std::string& path) const {
        return scene->Find("Canvas/Card/Panel/" + path)->ActiveInHierarchy();
    }
    Button* Doubler() const { return Get<Button>("Canvas/Card/Panel/Doubler"); }

    UI_StageInfo* card = nullptr;
    GameManager* run = nullptr;
    GameplayData data;
    PipQuest quest;
    LevelData level;
    Sprite stars[4];
};
}  // namespace

TEST_F(StageCardTest, BeforeALevelTheStoredScoreShowsAtOnceAndNothingIsPaid) {
    // The record is loaded first and only its pickup score changed, so it goes back under the same
    // area and level with its other fields intact.
    LevelData_Save record = SaveLoad::LoadLevelData(level.Area, level.Level);
    record.Q_Pickup_Score = 2;
    SaveLoad::SaveLevelData(record);
    int wallet = SaveLoad::SoftCurrency;

    card->OpenLevelInfoPanel(&level, &quest, true, false, false);
    Run(2);
    EXPECT_EQ(Image("Stars")->sprite, &stars[1]);
    EXPECT_EQ(Text("Name"), "Meadow");
    EXPECT_EQ(Text("Quest"), "Bring back the lost parts");
    EXPECT_EQ(Text("Story/Text"), level.Text_PickupQuest);
    EXPECT_TRUE(Shown("Play"));
    EXPECT_FALSE(Shown("Home"));
    EXPECT_FALSE(Shown("S1/Reward"));
    // Showing two stored stars must not pay the first two stamp rewards, 5 + 10, again.
    EXPECT_EQ(SaveLoad::SoftCurrency, wallet);

    // A never-finished race shows no stars and its own story.
    quest.type = QuestType::TimeTrial;
    // The stored score was for the pickup quest only, so the race on the same level has none. The
    // card is opened again without closing, so the two stars shown before must be replaced too.
    card->OpenLevelInfoPanel(&level, &quest, true, false, false);
    Run(2);
    EXPECT_EQ(Image("Stars")->sprite, &stars[3]);
    EXPECT_EQ(Text("Story/Text"), "Race the balloons!");
}

TEST_F(StageCardTest, ThreeStampsPayTheirRewardsOnceAndTheDoublerPaysOncePerStamping) {
    // The pickups are the base of the tally: 12 from the run plus the stamp rewards.
    run->activeFlightData.LevelPickups = 12;
    int wallet = SaveLoad::SoftCurrency;
    card->OpenPanelSequence("Meadow", &quest, 3);
    Run(3);
    EXPECT_EQ(Text("S1/Reward"), "+5");
    EXPECT_EQ(Text("S2/Reward"), "+10");
    EXPECT_EQ(Text("S3/Reward"), "+20");
    EXPECT_EQ(Image("Stars")->sprite, &stars[2]);
    EXPECT_EQ(card->_addedCurrency, 35);
    // The tally reads 12 + 5 + 10 + 20 = 47, but the wallet grows by the 35 from the stamps only.
    // The card does not pay out the pickups itself.
    EXPECT_EQ(Text("Tally/Count"), "47");
    EXPECT_EQ(SaveLoad::SoftCurrency, wallet + 35);
    EXPECT_TRUE(Shown("Home"));
    EXPECT_FALSE(Shown("Play"));

    ASSERT_TRUE(Doubler()->interactable);
    // Doubling pays the whole tally once more, pickups included: 47 on top of the 35, and the
    // count goes from 47 to 94.
    card->DoubleFlowers();
    EXPECT_EQ(SaveLoad::SoftCurrency, wallet + 35 + 47);
    EXPECT_EQ(Text("Tally/Count"), "94");
    card->DoubleFlowers();
    card->DoubleFlowers();
    EXPECT_EQ(SaveLoad::SoftCurrency, wallet + 35 + 47) << "pressing again pays nothing more";

    // A new stamping may be doubled once again, and shows only its own rewards.
    card->OpenPanelSequence("Meadow", &quest, 1);
    // One star pays 5, so the new tally is 12 + 5 = 17. It starts again from the pickups and not
    // from the 94 of the last stamping.
    Run(3);
    EXPECT_EQ(SaveLoad::SoftCurrency, wallet + 35 + 47 + 5);
    EXPECT_TRUE(Shown("S1/Reward"));
    // The third label was on after the first stamping, so it has to be switched off when the card
    // is opened again.
    EXPECT_FALSE(Shown("S3/Reward"));
    card->DoubleFlowers();
    // The doubler is ready again and pays the new tally of 17.
    EXPECT_EQ(SaveLoad::SoftCurrency, wallet + 35 + 47 + 5 + 17);
}

// Zero stars is a finished run without a stamp, unlike the -1 of a failed run. The doubler wakes
// all the same, at the end of a sequence that pays nothing.
TEST_F(StageCardTest, NoStarsStoreNothingButTheDoublerStillWakes) {
    int wallet = SaveLoad::SoftCurrency;
    card->OpenPanelSequence("Meadow", &quest, 0);
    Run(3);
    EXPECT_EQ(SaveLoad::SoftCurrency, wallet);
    EXPECT_FALSE(Shown("S1/Reward"));
    EXPECT_TRUE(Doubler()->interactable);
}

TEST_F(StageCardTest, AFailedPickupRunOffersToGoOnAndAFailedRaceDoesNot) {
    struct Case {
        QuestType type;
        bool offered;
    } cases[] = {{QuestType::Pickup, true}, {QuestType::TimeTrial, false}};
    for (const Case& c : cases) {
        quest.type = c.type;
        // A result of -1 means the run failed: the fail stamp comes down and the star picture goes
        // blank.
        card->OpenPanelSequence("Meadow", &quest, -1);
        Run(3);
        EXPECT_EQ(Shown("ContinueBuy"), c.offered) << static_cast<int>(c.type);
        if (c.offered) {
            // The price is retryCosts from the gameplay data.
            EXPECT_EQ(Text("ContinueBuy/Price"), "100");
        }
        EXPECT_FLOAT_EQ(scene->Find("Canvas/Card/Panel/Fail")->LocalScale().x, 1);
        EXPECT_EQ(Image("Stars")->sprite, &stars[3]);
        // Closing and letting a second pass gives the race a closed card, so the offer made to the
        // pickup run must not linger into the next case.
        card->ClosePanel();
        Run(1);
    }
}

TEST_F(StageCardTest, ClosingDuringTheOpeningStopsItAndLeavesTheButtonsWhole) {
    card->OpenPanelSequence("Meadow", &quest, 3);
    Run(0.5);
    // Makes sure the stamping has begun but is cut off partway. Without this, the check on the
    // third stamp at the end could pass because nothing had started.
    ASSERT_TRUE(Shown("S1/Reward"));
    card->ClosePanel();
    // Time enough for a sequence that was not stopped to show itself, by a further stamp or by the
    // home button.
    Run(2);
    // Buttons that pop in change their scale, and a stop in mid-pop would leave them squashed the
    // next time the card opens. The scale must be back at 1 even for Home, which is hidden.
    for (const char* button : {"Retry", "Play", "Home"})
        EXPECT_FLOAT_EQ(scene->Find(std::string("Canvas/Card/Panel/") + button)->LocalScale().y, 1) << button;
    EXPECT_FALSE(Shown("Home"));
    EXPECT_FALSE(scene->Find("Canvas/Card/Dim")->ActiveSelf());
    EXPECT_FALSE(Shown("S3/Reward")) << "the stamping stopped";
}
