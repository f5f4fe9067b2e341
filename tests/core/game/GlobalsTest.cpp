// The main game state: the start-up choice between the start level and the hub, the hub and level
// switches, the loading of level content scenes and the full reset.
#include "core/game/RunFixture.h"
#include "core/save/SaveLoad.h"
#include "platform/App.h"
#include "platform/SaveStore.h"

namespace {

// A loading screen over everything, as UI_Manager::Fade shows it.
const std::string kLoading =
    "  - name: Loading\n"
    "    UI_IntroImages: {_img: Images/Picture, _imgTopPanel: Images/Top, _group: Images}\n"
    "    children:\n"
    "      - name: Images\n"
    "        CanvasGroup: {alpha: 0}\n"
    "        children:\n"
    "          - {name: Picture, CanvasImage: {}}\n"
    "          - {name: Top, active: false, CanvasImage: {}}\n";

// Follows the main game state between the hub and the levels: which one a launch picks, when the
// two root objects swap, and when the content scene is loaded or removed. Much of this is delayed,
// so tests advance time in steps and check both before and after a switch. OpenMain itself starts
// a hub or level switch, which is why many tests run 2.5 s before asking for the next one. The
// level to open is passed through the static LevelDataToPlay, which must be set before the switch.
class GlobalsTest : public RunFixture {
protected:
    bool IsOpen(const char* name) const { return Scenes::Find(name) != nullptr; }
    bool RootOn(const char* name) const { return main->Find(name)->ActiveSelf(); }
};

// With a start level set, a first launch goes to it and a later one goes to the hub. The debug
// setting overrides that in both directions, and a level whose scene does not exist falls back to
// the hub.
TEST_F(GlobalsTest, TheFirstLaunchGoesStraightIntoTheStartLevelUnlessItCannot) {
    struct Case {
        const char* what;
        bool laterLaunch;
        std::string settings;
        MainGameState state;
    };
    for (const Case& c :
         {Case{"first launch", false, ", StartLevel: levels/field", MainGameState::levels},
          Case{"editor setting", false, ", StartLevel: levels/field, _debugState: editor",
               MainGameState::mainMenu},
          Case{"later launch", true, ", StartLevel: levels/field", MainGameState::mainMenu},
          Case{"later launch set to start in a level", true,
               ", StartLevel: levels/field, _debugState: levels", MainGameState::levels},
          Case{"no content for it", false, ", StartLevel: levels/gone", MainGameState::mainMenu}}) {
        // The level asset exists but its scene is not written, so the fallback has to come from a
        // check on the scene and not on the asset.
        Write("data/levels/gone.yaml", "type: LevelData\nSceneName: Gone\n");
        PersistantData::LevelDataToPlay = nullptr;
        // A stored false marks a later launch, and a missing entry means the first. The entry is
        // deleted after the case so that the next one starts as a first launch again.
        if (c.laterLaunch) SaveStore::Save(SaveLoad::Key("FirstTimeRun"), false);
        OpenMain(c.settings);
        Frames(1);
        EXPECT_EQ(globalsC->gameState, c.state) << c.what;
        EXPECT_EQ(PersistantData::LevelDataToPlay != nullptr, c.state == MainGameState::levels) << c.what;
        if (c.laterLaunch) SaveStore::Delete(SaveLoad::Key("FirstTimeRun"));
    }
}

TEST_F(GlobalsTest, TheHubSwitchShowsTheHubAndTheScreenAskedFor) {
    for (auto [target, shown] : {std::pair{UI_MenuStates::LevelSelect, UIState::LevelSelect},
                                 std::pair{UI_MenuStates::MainMenu, UIState::CharacterSelect}}) {
        // Set before OpenMain, because the hub switch at start-up already reads it. Asking for
        // MainMenu shows the CharacterSelect screen.
        PersistantData::ui_targetScreen = target;
        OpenMain();
        Run(0.5);
        EXPECT_FALSE(RootOn("Hub")) << "the roots switch after a second";
        Run(1);
        EXPECT_TRUE(RootOn("Hub"));
        EXPECT_FALSE(RootOn("Levels"));
        EXPECT_EQ(UiState(), shown);
    }
}

TEST_F(GlobalsTest, TheLevelSwitchLoadsTheContentAndHandsTheLevelToTheRun) {
    OpenMain();
    Run(2.5);
    PersistantData::LevelDataToPlay = Level("field");
    // A value other than the expected 45, so that the check below can only pass if the switch
    // changed it.
    Application::targetFrameRate = 60;
    globalsC->SetGameState(MainGameState::levels);
    Run(1.5);
    EXPECT_EQ(UiState(), UIState::Load);
    EXPECT_FALSE(IsOpen("Field")) << "held for a second";
    ASSERT_TRUE(RunUntil([&] { return loader->_doneLoad; }, 3));
    EXPECT_TRUE(IsOpen("Field"));
    EXPECT_TRUE(RootOn("Levels"));
    EXPECT_FALSE(RootOn("Hub"));
    EXPECT_EQ(Application::targetFrameRate, 45) << "the run controller was set up";

    globalsC->SetGameState(MainGameState::mainMenu);
    Run(2.5);
    EXPECT_FALSE(IsOpen("Field")) << "the hub switch removes the content";
    EXPECT_TRUE(RootOn("Hub"));
}

TEST_F(GlobalsTest, TheHubStopsDrawingOnceTheLoadingScreenCoversItAndTheLevelIsRead) {
    // So that the art only the hub draws can be given back before the level's comes in.
    const std::string& loading = kLoading;
    struct Case {
        const char* what;
        bool loadingScreen;
        bool fromPlayButton;  // the screen fades in a second before the load; else as the load starts
        bool hubAtRead, hubLater;
    };
    for (const Case& c : {Case{"from the play button", true, true, false, false},
                          Case{"the screen still fading in at the read", true, false, true, false},
                          Case{"no loading screen", false, true, true, true}}) {
        OpenMain("", c.loadingScreen ? ", ui_introImages: /Loading" : "", c.loadingScreen ? loading : "");
        Run(2.5);
        ASSERT_TRUE(RootOn("Hub"));
        PersistantData::LevelDataToPlay = Level("field");
        if (c.fromPlayButton)
            Singleton<UI_Manager>::Instance()->SetPlayLevel();
        else
            globalsC->SetGameState(MainGameState::levels);
        // At 0.9 the content has been read but the scene is still held closed, which is the moment
        // when the hub may stop drawing.
        ASSERT_TRUE(RunUntil([&] { return loader->_load && loader->_load->Progress() >= 0.9f; }, 1.2))
            << c.what;
        Run(0.04);
        EXPECT_EQ(RootOn("Hub"), c.hubAtRead) << c.what;
        Run(0.3);
        // With a loading screen the hub goes as soon as the fade completes, while the level is
        // still held. Without one it has to stay, or the player would look at an empty screen
        // until the level opens.
        EXPECT_EQ(RootOn("Hub"), c.hubLater) << c.what << ": once the screen is fully shown";
        EXPECT_FALSE(IsOpen("Field")) << c.what << ": still held";
        ASSERT_TRUE(RunUntil([&] { return loader->_doneLoad; }, 3)) << c.what;
        EXPECT_FALSE(RootOn("Hub")) << c.what;
        EXPECT_TRUE(RootOn("Levels")) << c.what;
    }
}

TEST_F(GlobalsTest, UnderTheLoadingScreenTheWayBackRemovesTheLevelBeforeTheHubComesIn) {
    // So that the level's art can be given back before the hub's is read.
    for (bool loadingScreen : {true, false}) {
        OpenMain("", loadingScreen ? ", ui_introImages: /Loading" : "", loadingScreen ? kLoading : "");
        Run(2.5);
        PersistantData::LevelDataToPlay = Level("field");
        Singleton<UI_Manager>::Instance()->SetPlayLevel();
        ASSERT_TRUE(RunUntil([&] { return loader->_doneLoad; }, 3));
        // Brings the loading screen up before the switch; the order of removal depends on it
        // covering the view.
        Singleton<UI_Manager>::Instance()->SetUIState(UIState::Load);
        globalsC->SetGameState(MainGameState::mainMenu);
        // Stops at whichever comes first, the hub appearing or the level closing, so the next
        // checks see the order of the two. Under the loading screen the level closes first and the
        // hub follows within 0.1 s; without it the hub appears while the level is still open.
        ASSERT_TRUE(RunUntil([&] { return RootOn("Hub") || !IsOpen("Field"); }, 2)) << loadingScreen;
        EXPECT_EQ(IsOpen("Field"), !loadingScreen) << "the level goes first under the loading screen";
        EXPECT_EQ(RootOn("Hub"), !loadingScreen);
        EXPECT_FALSE(RootOn("Levels"));
        Run(0.1);
        EXPECT_TRUE(RootOn("Hub")) << loadingScreen << ": a few frames later";
        Run(1.5);
        EXPECT_FALSE(IsOpen("Field")) << loadingScreen;
        EXPECT_EQ(UiState(), UIState::CharacterSelect) << loadingScreen;
    }
}

TEST_F(GlobalsTest, ALevelSwitchCalledOffWithinASecondLoadsNothing) {
    OpenMain();
    Run(2.5);
    PersistantData::LevelDataToPlay = Level("field");
    globalsC->SetGameState(MainGameState::levels);
    Run(0.5);
    // Half a second falls inside the one-second hold before a level load begins. The 4 s that
    // follow would be ample for a load that had not been called off.
    globalsC->SetGameState(MainGameState::mainMenu);
    Run(4);
    EXPECT_FALSE(IsOpen("Field"));
    EXPECT_TRUE(loader->_activeScene.empty());
}

TEST_F(GlobalsTest, SwitchingLevelsDuringAContentLoadLeavesOnlyTheNewLevel) {
    OpenMain();
    Run(2.5);
    PersistantData::LevelDataToPlay = Level("field");
    loader->LoadGameScene();
    Run(0.5);
    // The first load is still in progress here, so the second call has to abandon it and not queue
    // behind it.
    PersistantData::LevelDataToPlay = Level("hill");
    loader->LoadGameScene();
    bool fieldSeen = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Remembers a sighting from any poll, since a Field that opened briefly and closed
            // again would be missed by a check at the end.
            fieldSeen = fieldSeen || IsOpen("Field");
            return loader->_doneLoad;
        },
        3));
    Run(0.5);
    EXPECT_TRUE(IsOpen("Hill"));
    EXPECT_FALSE(fieldSeen) << "the abandoned level never opens";
}

TEST_F(GlobalsTest, TheConfirmedResetEmptiesTheSaveAndStopsTheCurrencySave) {
    OpenMain();
    Frames(1);
    SaveStore::Save(SaveLoad::Key("SoftCurrency"), 40);
    PersistantData::LevelToPlay = 4;
    // Taken before the reset, so the check looks in the old file even if the reset changes the
    // path.
    std::string oldFile = SaveLoad::GetPath();
    globalsC->ConfirmedReset();
    EXPECT_FALSE(SaveStore::Exists(oldFile + "?tag=SoftCurrency"));
    // The value -1 shows that the confirmed reset covers the cross-scene state as well as the save
    // file.
    EXPECT_EQ(PersistantData::LevelToPlay, -1);
    // With this set, a currency save that comes later cannot write the old amount back into the
    // emptied save.
    EXPECT_TRUE(SaveLoad::ignoreSave);
}

}  // namespace
