// The level map: which levels open from the saved records, the playback of the last finished run, the
// selection and its race button, the content icons, and the play buttons.
#include <filesystem>

#include "core/data/GameplayData.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "hub/HubFixture.h"
#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/Resources.h"
#include "ui/map/UI_LevelMap.h"
#include "ui/map/UI_Levelmap_Area.h"

namespace {

using State = LevelmapAreaState;

// Each test stores its records first, then builds the map with OpenMap, calls EnterMap, and reads
// back the area states, the selection and the stored records. The records must be in place before
// EnterMap, because that call loads them.
class LevelMapTest : public HubFixture {
protected:
    /// A map over `levels` levels; the ones in `tutorials` are tutorial levels.
    UI_LevelMap* OpenMap(int levels, std::vector<int> tutorials = {}) {
        std::string list;
        for (int i = 0; i < levels; ++i) {
            bool tutorial = std::find(tutorials.begin(), tutorials.end(), i) != tutorials.end();
            // The scene name is "Scene" plus the index, the same pattern StoreLastRun uses. Both
            // have to change together, or a stored run no longer names a level of this map.
            Write("data/levels/l" + std::to_string(i) + ".yaml",
                  fmt::format("type: LevelData\nLevel: {}\nSceneName: Scene{}\nIsTutorial: {}\n", i, i,
                              tutorial));
            Write("scenes/Scene" + std::to_string(i) + ".yaml", "objects: []\n");  // each can be flown
            // The separator is skipped for the first entry, so three levels give "levels/l0,
            // levels/l1, levels/l2".
            list += (i ? ", " : "") + std::string("levels/l") + std::to_string(i);
        }
        // Doubled braces are fmt's escape for single ones, and only the lone pair in levelDatas is
        // filled in. Home refers to levels/l0, so a map needs at least one level.
        map = OpenWith<UI_LevelMap>(fmt::format(R"(objects:
  - name: Canvas
    Canvas: {{}}
    children:
      - name: Map
        LayoutRect: {{}}
        UI_LevelMap:
          areaTemplate: Template
          levelsParent: Scroll/Content
          contentPanel: Scroll/Content
          levelDatas: [{}]
          homeArea: Home
          playRaceButton: Race
          playRaceButton_locked: RaceLocked
          playButtonAnimatedItem: Play
        children:
          - name: Template
            active: false
            LayoutRect: {{size: [300, 300]}}
            Button: {{onClick: [{{target: ., call: UI_Levelmap_Area.Pressed}}]}}
            UI_Levelmap_Area: {{contentIcon: Icon, portraitFrame: Frame}}
            children:
              - {{name: Icon, LayoutRect: {{}}, CanvasImage: {{}}}}
              - {{name: Frame, LayoutRect: {{}}, CanvasImage: {{}}}}
          - name: Scroll
            LayoutRect: {{}}
            ScrollView: {{content: Content, horizontal: true, vertical: false}}
            children:
              - {{name: Content, LayoutRect: {{}}, RowLayout: {{}}}}
          - name: Home
            LayoutRect: {{}}
            Button: {{}}
            UI_Levelmap_Area: {{homeButton: true, _levelData: levels/l0, contentIcon: Icon}}
            children:
              - {{name: Icon, LayoutRect: {{}}, CanvasImage: {{}}}}
          - {{name: Race, LayoutRect: {{}}, Button: {{}}}}
          - {{name: RaceLocked, LayoutRect: {{}}, Button: {{}}}}
          - {{name: Play, LayoutRect: {{}}, Button: {{}}}}
)",
                                                list),
                                    "Canvas/Map");
        for (int i = 0; i < 4; ++i) stars[i].name = "stars" + std::to_string(i);
        data.quest_Stars_blue = {&stars[0], &stars[1], &stars[2]};
        data.blankSprite = &stars[3];
        data.portraitFrame_Selected = &frames[0];
        data.portraitFrame_Unlocked = &frames[1];
        data.portraitFrame_Locked = &frames[2];
        // The areas get the fixture's own sprites before EnterMap draws them, so a test can
        // compare icons and frames by address. stars[0] to stars[2] stand for one to three stars,
        // and stars[3] is the blank.
        for (auto& a : map->_areas) a->data = &data;
        return map;
    }
    std::vector<State> States() const {
        std::vector<State> out;
        for (const auto& a : map->_areas) out.push_back(a->state);
        return out;
    }
    UI_Levelmap_Area& Area(int i) const { return *map->_areas[static_cast<size_t>(i)]; }
    // Gives -1 when nothing is selected, since 0 is already the first level.
    int Highlighted() const { return map->_highlightedArea ? map->IndexOf(*map->_highlightedArea) : -1; }
    // Each call also checks that exactly one of the two race buttons, the open and the locked one,
    // is shown. A mismatch fails the test but still returns a value.
    bool RaceOpen() const {
        EXPECT_NE(map->playRaceButton->Object().ActiveSelf(),
                  map->playRaceButton_locked->Object().ActiveSelf());
        return map->playRaceButton->Object().ActiveSelf();
    }
    // Numbers the records by their position, so Record can leave Level unset. The list is taken by
    // value, which lets a const table row be passed in and stay unchanged.
    static void Store(std::vector<LevelData_Save> records) {
        for (size_t i = 0; i < records.size(); ++i) records[i].Level = static_cast<int>(i);
        SaveLoad::SaveLevelDataList(records);
    }
    // A pickup score of -1 means the level was not finished yet. A score of 0 is a finish without
    // stars, and that already opens the next level.
    static LevelData_Save Record(bool open, int pickup = -1) {
        LevelData_Save r;
        r.IsUnlocked = open;
        r.Q_Pickup_Score = pickup;
        return r;
    }
    // Leaves isClaimed at its default; the playback sets it once EnterMap has started on this run.
    static void StoreLastRun(int level, int stars) {
        LastPlayedLevel last;
        last.SceneName = "Scene" + std::to_string(level);
        last.StarsReached = stars;
        SaveLoad::SaveLastPlayedData(last);
    }

    UI_LevelMap* map = nullptr;
    GameplayData data;
    Sprite stars[4], frames[3];
};

// Nothing is stored here, so the map works from an empty save. Level 3 is open only because it is
// a tutorial, and the selection therefore stays on level 0 instead of moving to the highest open
// area.
TEST_F(LevelMapTest, ANewSaveOpensTheFirstLevelAndTheTutorials) {
    OpenMap(5, {3});
    map->EnterMap();
    EXPECT_EQ(States(), (std::vector<State>{State::Unlocked, State::Locked, State::Locked, State::Unlocked,
                                            State::Locked}));
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(Area(0).portraitFrame->sprite, &frames[0]) << "drawn as the selected one";
    EXPECT_EQ(Area(1).portraitFrame->sprite, &frames[2]);
    EXPECT_FALSE(RaceOpen());
    EXPECT_EQ(map->levelDataList.size(), 5u);
}

TEST_F(LevelMapTest, ALeadingTutorialWithoutContentCountsAsFlownAndIsNeverStarted) {
    // The first launch skips a tutorial whose content is not in the build: the level after it opens
    // and is offered first, and the tutorial cannot be started. One that can be flown holds it back.
    for (bool contentThere : {true, false}) {
        SCOPED_TRACE(contentThere ? "tutorial content present" : "no tutorial content");
        OpenMap(3, {0});
        // The file can only go after OpenMap, which writes it, and before EnterMap, which decides
        // what opens.
        if (!contentThere) std::filesystem::remove(Resources::ContentRoot() + "/scenes/Scene0.yaml");
        map->EnterMap();
        State second = contentThere ? State::Locked : State::Unlocked;
        EXPECT_EQ(States(), (std::vector<State>{State::Unlocked, second, State::Locked}));
        EXPECT_EQ(Highlighted(), contentThere ? 0 : 1);
        // The tutorial counts as unlocked in both rounds, so it can be selected either way. Only
        // the missing scene keeps the play button from naming it as the level to play.
        map->SetActiveArea(Area(0));
        map->PlayLevel_Pickup();
        EXPECT_EQ(PersistantData::LevelDataToPlay, contentThere ? Area(0)._levelData : nullptr);
        // The pointer is static and would otherwise carry the first round's level into the second
        // round's check for null.
        PersistantData::LevelDataToPlay = nullptr;
    }
}

TEST_F(LevelMapTest, TheHighestStoredUnlockOpensEverythingBelowAndTheListTakesTheMapsLength) {
    struct Row {
        std::vector<LevelData_Save> stored;
        std::vector<State> states;
        // Whether level 1 is open in the store after EnterMap, which can differ from what its area
        // shows.
        bool secondStoredOpen;
        int selected;  // the newest open level
    };
    const State U = State::Unlocked, L = State::Locked;
    const Row rows[] = {
        // level 3 stored open while 1 and 2 are not
        {{Record(false), Record(false), Record(false), Record(true)}, {U, U, U, U, L, L}, false, 3},
        // a finished level opens the next, even with 0 stars; shorter than the map: padded
        {{Record(true, 0)}, {U, U, L, L, L, L}, true, 1},
        // longer than the map: cut
        {std::vector<LevelData_Save>(9, Record(false)), {U, L, L, L, L, L}, false, 0},
    };
    for (const Row& r : rows) {
        Store(r.stored);
        OpenMap(6);
        map->EnterMap();
        EXPECT_EQ(States(), r.states);
        EXPECT_EQ(map->levelDataList.size(), 6u);
        // Reads the store and not the map's own list. In the first row the unlock at index 3 makes
        // areas 1 and 2 look open while their records stay closed; in the second row the finish of
        // level 0 writes level 1 as open.
        EXPECT_EQ(SaveLoad::LoadLevelDataList(6)[1].IsUnlocked, r.secondStoredOpen)
            << "only the opening after a finish is stored";
        EXPECT_EQ(Highlighted(), r.selected);
    }
}

// Four frames are 0.08 s, so one frame is 0.02 s. The unlock has happened by frame 6 (0.12 s) and
// the selection by frame 11 (0.22 s), with nothing selected before that.
TEST_F(LevelMapTest, ThePlaybackOpensThenSelectsTheNextLevelOnceStepByStep) {
    Store({Record(true, 0)});
    StoreLastRun(0, 0);
    OpenMap(4);
    map->EnterMap();
    EXPECT_TRUE(SaveLoad::LoadLastPlayedData()->isClaimed) << "claimed at the first step";
    Frames(4);  // 0.08 s
    EXPECT_EQ(Highlighted(), -1);
    Frames(2);
    EXPECT_TRUE(SaveLoad::LoadLevelDataList(4)[1].IsUnlocked);
    // The area opens one step ahead of its selection, so at this point level 1 is unlocked but not
    // highlighted.
    EXPECT_EQ(Area(1).state, State::Unlocked);
    EXPECT_EQ(Highlighted(), -1);
    Frames(5);
    EXPECT_EQ(Highlighted(), 1);

    // A second entry plays nothing back: it selects the highest open level at once.
    map->EnterMap();
    EXPECT_EQ(Highlighted(), 1);
    EXPECT_FALSE(map->_lastPlayedSeq.IsRunning());
}

TEST_F(LevelMapTest, ThePlaybackRaisesTheStoredStarsButNeverLowersThem) {
    // The values are the stored stars, the stars of the last run and the stars expected
    // afterwards. The larger one wins: 1 and 3 give 3, 3 and 1 stay at 3, and -1 and 0 give 0,
    // which turns an unfinished level into a finished one.
    for (auto [stored, reached, after] : {std::tuple{1, 3, 3}, {3, 1, 3}, {-1, 0, 0}}) {
        Store({Record(true, stored)});
        StoreLastRun(0, reached);
        OpenMap(3);
        map->EnterMap();
        // Twenty frames are 0.4 s, enough for every step of the playback to finish.
        Frames(20);
        EXPECT_EQ(SaveLoad::LoadLevelDataList(3)[0].Q_Pickup_Score, after) << stored << " " << reached;
    }
}

TEST_F(LevelMapTest, AfterThePlaybackOfTheLastLevelThatLevelIsSelectedAndPlayable) {
    // The last level is stored with two stars and the run brings three. The race can only open if
    // the playback has raised the score by the time the level is selected.
    Store({Record(true, 3), Record(true, 3), Record(true, 2)});
    StoreLastRun(2, 3);
    OpenMap(3);
    map->EnterMap();
    Frames(20);
    ASSERT_EQ(Highlighted(), 2);
    EXPECT_TRUE(RaceOpen());
    map->PlayLevel_TimeTrial();
    ASSERT_NE(PersistantData::LevelDataToPlay, nullptr);
    EXPECT_EQ(PersistantData::LevelDataToPlay->Level, 2);
    EXPECT_EQ(PersistantData::QuestTypeToPlay, QuestType::TimeTrial);
}

TEST_F(LevelMapTest, PlayButtonsDoNothingWithoutASelection) {
    // The map is built but not entered, so it has no selection yet.
    OpenMap(2);
    // Both values are static, so they are set to a known state before checking that the buttons
    // leave them alone.
    PersistantData::LevelDataToPlay = nullptr;
    PersistantData::QuestTypeToPlay = QuestType::None;
    map->PlayLevel_Pickup();
    map->PlayLevel_TimeTrial();
    EXPECT_EQ(PersistantData::LevelDataToPlay, nullptr);
    EXPECT_EQ(PersistantData::QuestTypeToPlay, QuestType::None);

    map->EnterMap();
    map->PlayLevel_Pickup();
    ASSERT_NE(PersistantData::LevelDataToPlay, nullptr);
    EXPECT_EQ(PersistantData::LevelDataToPlay->Level, 0);
    EXPECT_EQ(PersistantData::QuestTypeToPlay, QuestType::Pickup);
}

TEST_F(LevelMapTest, TheRaceOpensAtThreeStarsAndTheScoreIconFollowsTheStars) {
    // Levels 4 and 5 hold the same three stars, so the tutorial flag is the only thing that can
    // make their race buttons differ.
    Store({Record(true, -1), Record(true, 0), Record(true, 1), Record(true, 2), Record(true, 3),
           Record(true, 3)});
    OpenMap(6, {5});
    map->EnterMap();
    Sprite* blank = &stars[3];
    const struct {
        Sprite* icon;
        bool race;
    } rows[] = {
        {blank, false},    {blank, false},    {&stars[0], false}, {&stars[1], false},
        {&stars[2], true}, {&stars[2], false}};  // the tutorial always shows three stars and never races
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Area(i).contentIcon->sprite, rows[i].icon) << "area " << i;
        // All six levels are open, so each press goes through and moves the selection.
        Area(i).Pressed();
        EXPECT_EQ(Highlighted(), i);
        EXPECT_EQ(RaceOpen(), rows[i].race) << "area " << i;
    }
    map->SetActiveArea(*map->homeArea);
    EXPECT_FALSE(RaceOpen());
}

// The run keeps a raw pointer into the map's records. A reload therefore has to refill them in
// place; moving them to new memory would leave that pointer dangling.
TEST_F(LevelMapTest, TheRunsRecordStaysValidAcrossAReloadAndItsSaveLandsInTheList) {
    Store({Record(true, -1), Record(false)});
    OpenMap(2);
    map->EnterMap();
    // The run controller holds the running level's record from the start of the run ...
    LevelData_Save* running = map->GetLevelDataSave(Area(0)._levelData);
    ASSERT_NE(running, nullptr);
    // ... while the map is opened inside the level, which reloads the records.
    map->EnterMap();
    // Written through the pointer fetched before the second EnterMap, and then read back from the
    // store to show that it still addresses the map's own record.
    running->Q_Pickup_Score = 2;
    map->SaveLevelData(*running);
    EXPECT_EQ(SaveLoad::LoadLevelDataList(2)[0].Q_Pickup_Score, 2);
    EXPECT_EQ(map->GetLevelDataSave(Area(0)._levelData), running);
    // A null level has no record, so the answer is null and not some entry of the list.
    EXPECT_EQ(map->GetLevelDataSave(static_cast<const LevelData*>(nullptr)), nullptr);
}

TEST_F(LevelMapTest, InsideALevelTheMapKeepsTheRunningLevelUntilAPlayButtonReplacesIt) {
    Store({Record(true, 3), Record(true, 1), Record(true)});
    OpenMap(3);
    Globals globals;  // only its game state is read
    // Globals is a local object, so the static pointer to it has to be reset before the test
    // returns.
    Globals::GameGlobals = &globals;
    globals.gameState = MainGameState::levels;
    LevelData* running = Area(1)._levelData;
    PersistantData::LevelDataToPlay = running;
    PersistantData::QuestTypeToPlay = QuestType::TimeTrial;

    map->EnterMap();
    // The press moves the highlight only. In the levels state the level to play stays the running
    // one until a play button is used.
    Area(0).Pressed();
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(PersistantData::LevelDataToPlay, running) << "a run resumed from the map still saves its level";
    PersistantData::QuestTypeToPlay = QuestType::Pickup;  // whatever the map's screens did meanwhile
    // Closing the map puts back the quest type that was set on entry, TimeTrial, over the Pickup
    // written in between.
    map->CloseMap();
    EXPECT_EQ(PersistantData::LevelDataToPlay, running);
    EXPECT_EQ(PersistantData::QuestTypeToPlay, QuestType::TimeTrial) << "the relaunch sets the same quest up";

    map->EnterMap();
    // Level 2 is stored open without a score, which is enough for it to be selected and played.
    Area(2).Pressed();
    map->PlayLevel_Pickup();
    EXPECT_EQ(PersistantData::LevelDataToPlay, Area(2)._levelData);
    EXPECT_EQ(PersistantData::QuestTypeToPlay, QuestType::Pickup);

    // In the hub the map starts from no level and a selection names the level to play.
    globals.gameState = MainGameState::mainMenu;
    // In the main menu state, entering clears the level that the play button set above.
    map->EnterMap();
    EXPECT_EQ(PersistantData::LevelDataToPlay, nullptr);
    Area(1).Pressed();
    EXPECT_EQ(PersistantData::LevelDataToPlay, Area(1)._levelData);
    Globals::GameGlobals.Reset();
}

TEST_F(LevelMapTest, ALockedAreaIgnoresPresses) {
    OpenMap(3);
    map->EnterMap();
    // On an empty save only level 0 is open, so the press on level 2 has to leave the selection
    // where EnterMap put it.
    Area(2).Pressed();
    EXPECT_EQ(Highlighted(), 0);
}

}  // namespace
