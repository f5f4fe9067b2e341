// The end and crash screens: what a finished pickup run shows and stores, and what a crash offers.
#include <gtest/gtest.h>

#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "hub/gifts/GiftManager.h"
#include "hub/gifts/StatusList.h"
#include "hub/parts/PipParts.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Sprite.h"
#include "ui/UiFixture.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/end/UI_EndScreen.h"

namespace {
// Builds a whole end screen beside a run and three flowers. Tests call the screen's open methods
// directly, then run frames to let its row of flowers, items and buttons play out. The markers are
// the link between flight and screen: each one's sprite says which item it is and its alpha
// whether it was brought home.
class EndScreenTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Write("text/en.yaml", "End:\n  Clear: Level complete!\n  Crashed: Crash!\n");
        // The base set-up has already made an app, before this text file existed. That app is
        // dropped and a new one made so that the header strings can be found.
        app.reset();
        MakeApp(RegisterGameTypes);  // again, to read the texts
        Open(R"(objects:
  - {name: Run, GameManager: {}}
  - name: Flowers
    PickupManager: {}
    children:
      - {name: F1, Collectable: {}}
      - {name: F2, Collectable: {}}
      - {name: F3, Collectable: {}}
  - name: Canvas
    Canvas: {}
    children:
      - name: End
        LayoutRect: {}
        CanvasGroup: {}
        UI_CorePanel: {}
        UI_EndScreen:
          corePanel: .
          buttonRestart: Restart
          buttonMap: Map
          buttonContinue: Continue
          textHeader: Header
          textPickupCounter: Flowers/Count
          textGiftCounter: Gifts/Count
          panelCurrency: Flowers
          panelPickup: Items
          imgListPickups: [Items/A, Items/B]
          imgFlowerBronze: Bronze
          imgFlowerSilver: Silver
          imgFlowerGold: Gold
          stringStageClear: End/Clear
          stringStageCrashed: End/Crashed
        children:
          - {name: Header, LayoutRect: {}, CanvasText: {}}
          - name: Flowers
            LayoutRect: {}
            CanvasGroup: {}
            children:
              - {name: Count, LayoutRect: {}, CanvasText: {}}
          - name: Items
            LayoutRect: {}
            CanvasGroup: {}
            children:
              - {name: A, LayoutRect: {}, CanvasImage: {}}
              - {name: B, LayoutRect: {}, CanvasImage: {}}
          - name: Gifts
            LayoutRect: {}
            CanvasImage: {}
            children:
              - {name: Count, LayoutRect: {}, CanvasText: {text: "0/0"}}
          - {name: Bronze, LayoutRect: {}, CanvasImage: {}}
          - {name: Silver, LayoutRect: {}, CanvasImage: {}}
          - {name: Gold, LayoutRect: {}, CanvasImage: {}}
          - {name: Restart, LayoutRect: {}, CanvasImage: {}, Button: {}}
          - {name: Map, LayoutRect: {}, CanvasImage: {}, Button: {}}
          - {name: Continue, LayoutRect: {}, CanvasImage: {}, Button: {}}
      - name: Markers
        LayoutRect: {}
        children:
          - {name: Cog, LayoutRect: {}, CanvasImage: {}}
          - {name: Gear, LayoutRect: {}, CanvasImage: {}}
          - {name: Spring, LayoutRect: {}, CanvasImage: {}}
)");
        Frames(1);
        screen = Get<UI_EndScreen>("Canvas/End");
        run = Get<GameManager>("Run");
        cog.name = "parts/cog";
        gear.name = "parts/gear";
        spring.name = "parts/spring";
        cross.name = "end/cross";
        // The screen and the markers keep addresses of these sprites, which is why they are
        // members of the fixture and not locals of this method.
        screen->sprCross = &cross;
        // Two items brought home, the third lost: its marker is faded.
        Mark("Cog", &cog, 1);
        Mark("Gear", &gear, 1);
        Mark("Spring", &spring, 0.5f);
    }
    // The order of the calls matters: markers are matched to the result images by their place in
    // the list, so the first one ends up in Items/A and the second in Items/B.
    void Mark(const std::string& name, Sprite* sprite, float alpha) {
        CanvasImage* marker = Get<CanvasImage>("Canvas/Markers/" + name);
        marker->sprite = sprite;
        marker->color.a = alpha;
        screen->markers.push_back(marker);
    }
    CanvasImage* Image(const std::string& path) const { return Get<CanvasImage>("Canvas/End/" + path); }
    float Scale(const std::string& path) const { return scene->Find("Canvas/End/" + path)->LocalScale().x; }
    bool Shown(const std::string& path) const {
        // Looks at the whole chain of parents, so a child of a closed screen counts as not shown
        // even when it is switched on itself.
        return scene->Find("Canvas/End/" + path)->ActiveInHierarchy();
    }

    std::string Counter() const { return Get<CanvasText>("Canvas/End/Flowers/Count")->text; }

    UI_EndScreen* screen = nullptr;
    GameManager* run = nullptr;
    Sprite cog, gear, spring, cross;
};
}  // namespace

TEST_F(EndScreenTest, AFinishedPickupRunShowsItsItemsStarsAndButtonsAndKeepsTheSprites) {
    PersistantData::QuestTypeToPlay = QuestType::Pickup;
    // Two flowers collected out of the three Collectables in the scene. This is separate from the
    // score of 2 set below, which decides the stars.
    run->activeFlightData.LevelPickups = 2;
    LevelData_Save record;
    record.Q_Pickup_Score = 2;
    screen->OpenEndScreen(nullptr, record);
    EXPECT_TRUE(Shown(""));
    // Nothing has run yet: the buttons start at scale 0 and the counter at 0, and the 4 s that
    // follow bring them in.
    EXPECT_FLOAT_EQ(Scale("Restart"), 0);
    EXPECT_EQ(Counter(), "0");
    Run(4);

    // The collected count is padded with a zero and the total with a space, both to two places.
    EXPECT_EQ(Counter(), "02/ 3");
    // The third marker has no result image; it is simply not shown.
    EXPECT_EQ(Image("Items/A")->sprite, &cog);
    EXPECT_EQ(Image("Items/B")->sprite, &gear);
    EXPECT_EQ(Image("Items/A")->color, Colors::White);
    // A score of 2 lights bronze and silver. Gold stays at alpha 0 but is still an active object.
    EXPECT_FLOAT_EQ(Image("Bronze")->color.a, 1);
    EXPECT_FLOAT_EQ(Image("Silver")->color.a, 1);
    EXPECT_FLOAT_EQ(Image("Gold")->color.a, 0);
    EXPECT_FLOAT_EQ(Scale("Restart"), 1);
    EXPECT_FLOAT_EQ(Scale("Map"), 1);
    EXPECT_FALSE(Shown("Continue"));
    // The lost spring is stored along with the two items brought home, and in the order of the
    // markers: its faded alpha has no say in what is unlocked.
    EXPECT_EQ(SaveLoad::GetUnlockedSprites(),
              (std::vector<std::string>{"parts/cog", "parts/gear", "parts/spring"}));
}

TEST_F(EndScreenTest, ALostItemShowsACrossInGray) {
    // The scene wires only two result images, so the third marker would have nowhere to appear.
    // The gold flower's image is borrowed for it.
    screen->imgListPickups.push_back(Image("Gold"));  // a third result image
    PersistantData::QuestTypeToPlay = QuestType::Pickup;
    screen->OpenEndScreen(nullptr, {});
    Run(4);
    // The marker's alpha of 0.5 marks the item as lost, so its own sprite is replaced by the
    // cross. An item brought home keeps its sprite and is drawn in white.
    EXPECT_EQ(Image("Gold")->sprite, &cross);
    EXPECT_EQ(Image("Gold")->color, screen->colorGray);
}

TEST_F(EndScreenTest, ACrashOffersAFreeContinueOnlyInAPickupRun) {
    run->activeFlightData.LevelPickups = 2;
    struct Case {
        QuestType quest;
        bool offered;
    } cases[] = {{QuestType::Pickup, true}, {QuestType::TimeTrial, false}, {QuestType::Tutorial, false}};
    for (const Case& c : cases) {
        PersistantData::QuestTypeToPlay = c.quest;
        // The screen is opened again for each case without being closed. The pickup case comes
        // first and leaves Continue on show, so the next check also proves that every opening
        // hides the button before anything else plays.
        screen->OpenCrashScreen(nullptr);
        EXPECT_FALSE(Shown("Continue"));
        Run(3);
        EXPECT_EQ(Shown("Continue"), c.offered) << static_cast<int>(c.quest);
        if (c.offered) {
            EXPECT_FLOAT_EQ(Scale("Continue"), 1);
        }
        EXPECT_EQ(Get<CanvasText>("Canvas/End/Header")->text, "Crash!");
        // The run has two flowers, yet a crash leaves the counter at 0. It also unlocks no
        // sprites, although the same three markers are there as for a finished run.
        EXPECT_EQ(Counter(), "0");
        EXPECT_TRUE(SaveLoad::GetUnlockedSprites().empty());
    }
}

TEST_F(EndScreenTest, WithoutAPickupManagerTheCountStandsAlone) {
    // The total comes from the PickupManager. With that gone the counter drops the slash and the
    // total, and 7 flowers read as 07.
    scene->Find("Flowers")->Destroy();
    Frames(1);
    PersistantData::QuestTypeToPlay = QuestType::Pickup;
    run->activeFlightData.LevelPickups = 7;
    screen->OpenEndScreen(nullptr, {});
    Run(4);
    EXPECT_EQ(Counter(), "07");
}

TEST_F(EndScreenTest, GoingOnAfterACrashResumesTheRunAndClosesTheScreen) {
    PersistantData::QuestTypeToPlay = QuestType::Pickup;
    // The screen is opened directly here and not by a crash in flight, so the run is put into the
    // crashed state by hand for Continue to bring it out of.
    run->SetGameState(GameManager::GameStates::Crashed);
    screen->OpenCrashScreen(nullptr);
    Run(3);
    ASSERT_TRUE(Shown("Continue"));
    screen->ButtonContinue();
    // No frame runs after the button call, so both the new state and the closing of the screen
    // have to happen within it.
    EXPECT_EQ(run->gameState, GameManager::GameStates::Ready);
    EXPECT_FALSE(Shown(""));
}

TEST_F(EndScreenTest, TheGiftPillCountsTheLevelsGiftsAndIsHiddenForALevelWithout) {
    SceneObject* globals = scene->CreateObject("Globals");
    globals->AddComponent<Globals>();
    GiftManager* gifts = scene->CreateObject("Gifts")->AddComponent<GiftManager>();
    // GameGlobals has to exist before a gift manager can be hung on it, so the Globals component
    // is added first.
    Globals::GameGlobals->giftManager = gifts;
    StatusList status;
    gifts->giftStats = &status;
    // Two gifts for level 3, one for level 4 and none for level 5, which gives the three cases
    // below. A gift belongs to the level whose number it carries.
    for (int level : {3, 3, 4}) {
        RewardSet gift;
        gift.level = level;
        gift.rewardMoment = RewardSet::RewardMoment::star1;
        gifts->gifts.push_back(gift);
    }
    // The first of level 3's two gifts is already won; the globals load the list as they go home.
    SaveLoad::SaveRewards({1, 0, 0});
    status._status = {1, 0, 0};
    PersistantData::QuestTypeToPlay = QuestType::Pickup;
    struct Case {
        int level;
        bool shown;
        const char* count;
    } cases[] = {{3, true, "1/2"}, {4, true, "0/1"}, {5, false, ""}};
    for (const Case& c : cases) {
        LevelData level;
        // Only the number is set, since that is what the pill matches against the gifts.
        level.Level = c.level;
        screen->OpenEndScreen(&level, {});
        // Hidden from the start, never flashing its count while the flowers come in.
        EXPECT_EQ(Shown("Gifts"), c.shown) << c.level;
        Run(4);
        EXPECT_EQ(Shown("Gifts"), c.shown) << c.level;
        if (c.shown) {
            EXPECT_EQ(Get<CanvasText>("Canvas/End/Gifts/Count")->text, c.count);
        }
        // Closing and running a second lets the screen go away, so that the next level's pill is
        // judged on a fresh opening.
        screen->corePanel->Close();
        Run(1);
    }
}

TEST_F(EndScreenTest, ACrashWithNoItemsToShowTakesTheirRowOutOfTheCard) {
    auto* card = Get<LayoutRect>("Canvas/End");
    auto* hint = Get<LayoutRect>("Canvas/End/Header");
    // The sizes are set here because the scene gives these rects none. The items row is 110 high,
    // so taking it out shrinks the card from 700 to 590 and lifts the hint by the same 110, from
    // -505 to -395.
    card->size = {1060, 700};
    hint->position = {0, -505};
    Get<LayoutRect>("Canvas/End/Items")->size = {760, 110};
    screen->card = card;
    screen->crashMessage = hint;
    // A copy, since the loop overwrites the screen's own list with an empty one.
    const std::vector<Ref<CanvasImage>> items = screen->markers;
    struct Case {
        bool crash, withItems;
        float height, hintY;
    } cases[] = {{true, false, 590, -395},
                 {true, true, 700, -505},
                 {true, false, 590, -395},
                 {false, false, 700, -505}};
    // The order of the cases is part of the test. The crash without items comes up twice with a
    // full one between, so the card must return to 700 and shrink to 590 again, not to 480. The
    // last case shows that a finished run hides the empty row but keeps the card at full height.
    for (const Case& c : cases) {
        screen->markers = c.withItems ? items : std::vector<Ref<CanvasImage>>{};
        if (c.crash)
            screen->OpenCrashScreen(nullptr);
        else
            screen->OpenEndScreen(nullptr, {});
        // Checked without running a frame: the row, the card and the hint have to be in place as
        // soon as the open call returns.
        EXPECT_EQ(Shown("Items"), c.withItems);
        EXPECT_EQ(card->size, Vec2(1060, c.height)) << c.crash << c.withItems;
        EXPECT_EQ(hint->position, Vec2(0, c.hintY)) << c.crash << c.withItems;
    }
}
