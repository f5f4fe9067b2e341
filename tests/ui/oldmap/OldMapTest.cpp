// The older level map: the unlock counters and their one-time reveal, locked and disabled levels, the
// level page's texts, help countdowns and best time; and that empty or oversized inputs stay quiet.
#include <fmt/format.h>

#include <chrono>

#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/save/SaveLoad.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Clock.h"
#include "platform/SaveStore.h"
#include "platform/Slider.h"
#include "ui/UiFixture.h"
#include "ui/oldmap/LevelButton.h"
#include "ui/oldmap/LevelInfoScreen.h"
#include "ui/oldmap/LevelScore.h"
#include "ui/oldmap/PreGameScreen.h"

namespace {

// Builds the map from files written for each test: one asset per level, a catalogue that lists
// them, and a scene that refers to the catalogue. The saved counters and the AllLevelUnlocked flag
// are set before OpenMap, because the buttons take their state from them.
class OldMap : public UiFixture {
protected:
    /// A catalogue of `levels` levels (those in `disabled` switched off) and a map of four buttons.
    /// Assets are loaded once per app, so each map of a test names its own (`stem`).
    LevelScore* OpenMap(int levels, std::vector<int> disabled = {}, const std::string& stem = "") {
        std::string list;
        for (int i = 0; i < levels; ++i) {
            bool off = std::find(disabled.begin(), disabled.end(), i) != disabled.end();
            // The stem goes in front of both file name and reference. With stem "0-" the first
            // level is data/levels/0-l0.yaml, and the catalogue lists it as levels/0-l0, without
            // folder prefix and extension.
            Write(fmt::format("data/levels/{}l{}.yaml", stem, i),
                  fmt::format("type: LevelData\nLevel: {}\nName: Level{}\nIsDisabled: {}\n", i, i, off));
            list += fmt::format("{}levels/{}l{}", i ? ", " : "", stem, i);
        }
        Write("data/" + stem + "cat.yaml", fmt::format("type: LevelData_Catalogus\n_Levels: [{}]\n", list));
        // There are four buttons whatever the number of levels, so a short catalogue leaves
        // buttons with no level behind them.
        std::string buttons;
        for (int i = 0; i < 4; ++i)
            buttons += fmt::format(R"(          - name: B{0}
            LayoutRect: {{size: [140, 140]}}
            CanvasImage: {{}}
            Button: {{}}
            LevelButton: {{StarImage: New, label: Label}}
            children:
              - {{name: New, LayoutRect: {{}}, CanvasImage: {{}}}}
              - {{name: Label, LayoutRect: {{}}, CanvasText: {{}}}}
)",
                                   i);
        // The button text goes in as an argument, so its braces, already unescaped by the first
        // format call, are not parsed again. Its indentation has to fit below the children key.
        Open(fmt::format(R"(objects:
  - name: Canvas
    Canvas: {{}}
    children:
      - name: Map
        LayoutRect: {{}}
        LevelScore: {{leveldata_cat: {}cat, LevelButtons: [B0, B1, B2, B3], TextColorActive: "#2a2244",
                      TextColorPassive: "#9a94a8"}}
        children:
{})",
                         stem, buttons));
        // Gives the components time to start, so a test sees the buttons in their first state.
        Run(0.04);
        return Get<LevelScore>("Canvas/Map");
    }
    Button* ButtonAt(int i) { return Get<Button>(fmt::format("Canvas/Map/B{}", i)); }
};

TEST_F(OldMap, ANewlyUnlockedLevelIsRevealedOnceHalfASecondAfterTheMapShows) {
    // The counters hold the highest open index, so 2 opens levels 0 to 2. The second counter, one
    // ahead at 3, marks level 3 as unlocked but not yet revealed.
    SaveLoad::SaveLevelProgress(2);
    SaveStore::Save(SaveLoad::Key("GameProgress_newUnlockedLevels"), 3);
    LevelScore* map = OpenMap(4);
    EXPECT_TRUE(map->HaveNewUnlockedLevel());
    EXPECT_FALSE(ButtonAt(3)->interactable);
    // Starts the wait for the reveal. The button is still shut after 0.3 s and open after 0.6 s,
    // which puts the half second between the two checks.
    map->ShowLevelButtons();
    Run(0.3);
    EXPECT_FALSE(ButtonAt(3)->interactable);
    Run(0.3);
    EXPECT_TRUE(ButtonAt(3)->interactable);
    EXPECT_TRUE(ButtonAt(3)->IsSelected());
    EXPECT_TRUE(scene->Find("Canvas/Map/B3/New")->ActiveSelf());
    // The reveal moves the saved counter up to 3. With both counters equal, no new level is left
    // to announce.
    EXPECT_EQ(SaveLoad::LoadUnlockedLevels(), 3);
    EXPECT_FALSE(map->HaveNewUnlockedLevel()) << "the reveal happens once";
}

TEST_F(OldMap, LockedDisabledAndOpenLevels) {
    struct Case {
        const char* what;
        // `unlocked` is an index and not a count: 1 opens levels 0 and 1. `levels` is the length
        // of the catalogue and may be below the four buttons.
        int unlocked, levels;
        std::vector<int> disabled;
        // Opens every level whatever the counter says, except the disabled ones.
        bool all;
        std::vector<bool> playable;
    };
    // In the last row the counter allows index 3 but the catalogue ends at 1, so buttons 2 and 3
    // stay shut for want of a level.
    const Case cases[] = {
        Case{"first two open", 1, 4, {}, false, {true, true, false, false}},
        Case{"a disabled level stays shut", 3, 4, {2}, false, {true, true, false, true}},
        Case{"everything open but the disabled", 0, 4, {1}, true, {true, false, true, true}},
        Case{"no level behind a button", 3, 2, {}, false, {true, true, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PersistantData::AllLevelUnlocked = c.all;
        SaveLoad::SaveLevelProgress(c.unlocked);
        // `&c - cases` is the row's index, because c refers into the array itself. It gives the
        // stems "0-", "1-" and so on, which keep a row from getting the assets loaded for an
        // earlier one.
        OpenMap(c.levels, c.disabled, std::to_string(&c - cases) + "-");
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ButtonAt(i)->interactable, c.playable[static_cast<size_t>(i)]) << i;
            const CanvasText* label = Get<CanvasText>(fmt::format("Canvas/Map/B{}/Label", i));
            // Labels count from 1 and are filled in even when the button is shut or has no level.
            EXPECT_EQ(label->text, std::to_string(i + 1));
        }
    }
    // The flag is static and would open the levels for later tests too.
    PersistantData::AllLevelUnlocked = false;
}

TEST_F(OldMap, ADisabledLevelStillMovesTheSavedCounterOn) {
    SaveStore::Save(SaveLoad::Key("GameProgress_newUnlockedLevels"), 2);
    LevelScore* map = OpenMap(4, {2});
    // Called directly, without ShowLevelButtons and its half second of waiting. The button stays
    // shut because level 2 is disabled, yet the stored counter still takes the value 2.
    map->UnlockNewLevel();
    EXPECT_FALSE(ButtonAt(2)->interactable);
    EXPECT_EQ(SaveLoad::LoadUnlockedLevels(), 2);
}

TEST_F(OldMap, EmptyListsAndScoresBeyondTheStarsGiveNothingAndNoFault) {
    Write("data/cat.yaml", "type: LevelData_Catalogus\n_Levels: []\n");
    // The three components share one object and have no buttons, texts or canvas to work with.
    // Zero stars and a zero fill time also test the step calculation, which has to give 0 and not
    // divide by zero.
    Open(R"(objects:
  - name: Map
    LevelScore: {leveldata_cat: cat, Star_0: null}
    PreGameScreen: {maxStarsPossible: 0, fillTime: 0}
    LevelInfoScreen: {levelCat: cat}
)");
    Run(0.04);
    LevelScore& map = *Get<LevelScore>("Map");
    map.ShowLevelButtons();
    map.UnlockNewLevel();
    // The index lies beyond the empty catalogue and has to be ignored.
    map.SetActiveLevel(5);
    map.HideLevelButtons();
    // Longer than the half second before a reveal, so any delayed step started above would run in
    // this time.
    Run(1);
    EXPECT_EQ(map.GetLevelSprite(4), nullptr);
    EXPECT_EQ(map.GetLevelSprite(7), nullptr);
    PreGameScreen& pregame = *Get<PreGameScreen>("Map");
    pregame.LoadAchievedScore(nullptr);
    Run(0.1);
    EXPECT_EQ(pregame.fillcounter, 0);
    EXPECT_EQ(pregame.fillTime_step, 0);
    LevelInfoScreen& page = *Get<LevelInfoScreen>("Map");
    // Index 0 is already past the end of an empty catalogue and -1 lies before its start. In both
    // cases no level becomes active.
    page.OpenLevelInfo_FromMap(0);
    page.OpenLevelInfo_FromMap(-1);
    page.OpenLevelInfo_FromEndLevel();
    EXPECT_EQ(page.active_LevelData, nullptr);
}

TEST_F(OldMap, ThePreGameGoalCountsUpToTheLevelsBestStars) {
    // The bar holds three stars and fills in 0.3 s. The separate LevelButton is there only to
    // carry the score that the screen reads.
    Open(R"(objects:
  - name: Canvas
    Canvas: {}
    children:
      - name: Pregame
        LayoutRect: {}
        PreGameScreen: {GoalA_Achievement: Count, GoalA_Fill: Bar, maxStarsPossible: 3, fillTime: 0.3}
        children:
          - {name: Count, LayoutRect: {}, CanvasText: {}}
          - {name: Bar, LayoutRect: {size: [300, 40]}, Slider: {}}
      - {name: B, LayoutRect: {}, Button: {}, LevelButton: {}}
)");
    Run(0.04);
    PreGameScreen& pregame = *Get<PreGameScreen>("Canvas/Pregame");
    LevelButton& button = *Get<LevelButton>("Canvas/B");
    // A score beyond the stars the bar holds fills it and no further.
    for (auto [score, filled] : {std::pair{2, 2}, std::pair{5, 3}, std::pair{0, 0}, std::pair{3, 3}}) {
        SCOPED_TRACE(score);
        button.Score = score;
        // The same screen is loaded four times, so each load has to restart the count. The 0 that
        // follows a full bar shows that nothing is left over from the load before.
        pregame.LoadAchievedScore(&button);
        Run(0.5);
        EXPECT_EQ(pregame.fillcounter, filled);
        EXPECT_EQ(Get<CanvasText>("Canvas/Pregame/Count")->text, std::to_string(filled));
        // The slider shows a fraction of the three stars, so two stars give 2/3.
        EXPECT_FLOAT_EQ(Get<Slider>("Canvas/Pregame/Bar")->value, filled / 3.0f);
    }
}

// FormatTime lets minutes run past 59, while FormatSpan splits off hours and drops fractions.
// 7325.5 s is 122 × 60 + 5.5, so it reads "122:05.500" as a time and "02h 02m 05s" as a span.
TEST(LevelPageTexts, TimesAndSpans) {
    struct Case {
        double seconds;
        const char* time;
        const char* span;
    };
    for (const Case& c : {Case{75.25, "01:15.250", "00h 01m 15s"}, Case{0, "00:00.000", "00h 00m 00s"},
                          Case{3600, "60:00.000", "01h 00m 00s"}, Case{7325.5, "122:05.500", "02h 02m 05s"},
                          Case{-1, "", ""}}) {
        SCOPED_TRACE(c.seconds);
        // The negative value is meant for FormatSpan alone, which answers with an empty text.
        if (c.seconds >= 0) {
            EXPECT_EQ(LevelInfoScreen::FormatTime(static_cast<float>(c.seconds)), c.time);
        }
        EXPECT_EQ(LevelInfoScreen::FormatSpan(c.seconds), c.span);
    }
    EXPECT_EQ(LevelInfoScreen::FormatTime(std::numeric_limits<float>::quiet_NaN()), "");
}

// Adds the level page on top of the map, in a scene of its own.
class LevelPage : public OldMap {
protected:
    LevelInfoScreen* OpenPage() {
        // Called for the catalogue it writes: with the default stem it is named "cat", which is
        // the name the page's levelCat refers to.
        OpenMap(3);
        Write("scenes/Page.yaml", R"(objects:
  - name: Page
    LayoutRect: {}
    LevelInfoScreen: {levelCat: cat, YellowCountdownText: Y, BlueCountdownText: B, PurpleCountdownText: P,
                      Level_Nr: Nr, Level_Time: Time}
    children:
      - {name: Y, LayoutRect: {}, CanvasText: {}}
      - {name: B, LayoutRect: {}, CanvasText: {}}
      - {name: P, LayoutRect: {}, CanvasText: {}}
      - {name: Nr, LayoutRect: {}, CanvasText: {}}
      - {name: Time, LayoutRect: {}, CanvasText: {}}
)");
        page = Scenes::Load("Page", SceneLoadMode::Add);
        Run(0.04);
        return page->Find("Page")->GetComponent<LevelInfoScreen>();
    }
    // Looks in the page's own scene and not in the map's, so OpenPage has to run first to set
    // `page`.
    std::string Text(const char* name) {
        return page->Find(std::string("Page/") + name)->GetComponent<CanvasText>()->text;
    }
    Scene* page = nullptr;
};

TEST_F(LevelPage, HeadsCountDownFromTheirSavedTimeOrAskForHelp) {
    LevelInfoScreen* screen = OpenPage();
    screen->OpenLevelInfo_FromMap(1);
    EXPECT_EQ(Text("Nr"), "Level 2");
    // No head has a saved time yet, so there is nothing to count down from.
    for (const char* head : {"Y", "B", "P"}) EXPECT_EQ(Text(head), "Need Help!");
    EXPECT_EQ(screen->yellowAnimation, "NoUnlock");

    // Saved two hours ago, by the device's clock.
    const double now = static_cast<double>(DeviceClock::LocalTicks()) / Clock::TicksPerSecond;
    const auto since1970 = std::chrono::duration<double>(now - 62135596800.0 - 7200);
    // Subtracting the constant moves the clock's seconds to a count from 1970, and the further
    // 7200 s put the save two hours back. The cast then turns the fractional seconds into
    // SaveDate's own unit.
    const SaveDate saved{std::chrono::duration_cast<SaveDate::duration>(since1970)};
    for (const char* colour : {"_Yellow", "_Blue", "_Purple"})
        SaveStore::Save(SaveLoad::GetPath() + "?tag=RobotHead_1" + colour, saved);
    screen->OpenLevelInfo_FromMap(1);
    // Two hours have passed, so the hours left show full waits of 3, 6 and 9 hours for yellow,
    // blue and purple.
    EXPECT_EQ(Text("Y"), "01h 00m 00s");
    EXPECT_EQ(Text("B"), "04h 00m 00s");
    EXPECT_EQ(Text("P"), "07h 00m 00s");
    EXPECT_EQ(screen->purpleAnimation, "Talk");
    // The time is passed in, so the test can move one second on without waiting.
    screen->UpdateHeads(now + 1);
    EXPECT_EQ(Text("Y"), "00h 59m 59s");
}

TEST_F(LevelPage, ARunSetsANewBestTimeOnlyWhenItIsQuicker) {
    LevelInfoScreen* screen = OpenPage();
    Write("scenes/Run.yaml", "objects:\n  - {name: Run, GameManager: {}}\n");
    Scene* runScene = Scenes::Load("Run", SceneLoadMode::Add);
    Run(0.04);
    GameManager* run = runScene->Find("Run")->GetComponent<GameManager>();
    // The run lives in a separate scene, so the page is handed its manager directly.
    screen->gm = run;
    struct Case {
        float best, flown, after;
        bool newBest;
    };
    // A best time of 0 means none was set yet, so 42 s counts as a new best although it is not
    // below 0. Otherwise only a smaller time replaces the old one: 80 beats 95, and 100 does not.
    for (const Case& c : {Case{95, 80, 80, true}, Case{95, 100, 95, false}, Case{0, 42, 42, true}}) {
        SCOPED_TRACE(c.flown);
        LevelData_Save record;
        record.Level = 1;
        record.LevelTime = c.best;
        run->activeLevelDataSave = record;
        run->activeFlightData.Duration = c.flown;
        // The screen is reused for every row, so the flag of the row before has to be cleared.
        screen->HasNewTimeScore = false;
        screen->SaveLevelData();
        EXPECT_EQ(run->activeLevelDataSave->LevelTime, c.after);
        // The level counts as finished even when the time is no new best.
        EXPECT_EQ(run->activeLevelDataSave->LevelFinished, 1);
        EXPECT_EQ(screen->HasNewTimeScore, c.newBest);
        EXPECT_EQ(SaveLoad::LoadLevelData(0, 1).LevelTime, c.after);
    }
}

}  // namespace
