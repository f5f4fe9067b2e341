// The cross-scene state: its set-up by the boot scene's component, the full reset, the resolution
// switch and the back key.
#include "core/CoreFixture.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/ModalPopup.h"
#include "platform/Time.h"

namespace {

// Exercises state that lives in statics of PersistantData and so outlasts any scene, together with
// the component that fills it when the boot scene opens. OpenBoot creates that component, and
// tests then read or change the statics directly. Because the statics are shared, a test that
// leaves a pointer to a local in them must clear it before it ends. Key tests queue an input event
// and run a frame for it to be handled.
class PersistantDataTest : public CoreFixture {
protected:
    PersistantData* OpenBoot() {
        Scene* s = Open("objects:\n  - {name: Keeper, PersistantData: {}}\n");
        // The component may already have moved its object into a scene kept across loads, so a
        // miss in the opened scene leads to a search there.
        return s->Find("Keeper") ? s->Find("Keeper")->GetComponent<PersistantData>()
                                 : FindKept("Keeper")->GetComponent<PersistantData>();
    }
    // Looks only in scenes that survive loads, so a hit also proves that the object was kept.
    // Returns null when none of them has it.
    static SceneObject* FindKept(std::string_view name) {
        for (Scene* s : Scenes::Open())
            if (s->IsKeptAcrossLoads())
                if (SceneObject* o = s->Find(name)) return o;
        return nullptr;
    }
};

TEST_F(PersistantDataTest, SkinComboIsNothingUntilCreatedThenTheDefaultsAgainAfterAReset) {
    EXPECT_FALSE(PersistantData::activeSkinCombo.has_value());
    OpenBoot();
    const PersistantData::SkinCombo defaults = {{CoreType::Head, 11},
                                                {CoreType::Hair, 23},
                                                {CoreType::Body, 32},
                                                {CoreType::Legs, 42},
                                                {CoreType::Jetpack, 51}};
    EXPECT_EQ(PersistantData::activeSkinCombo, defaults);
    (*PersistantData::activeSkinCombo)[CoreType::Head] = 14;
    PersistantData::activeSkinCombo->erase(CoreType::Legs);
    PersistantData::ResetPersistantData();
    EXPECT_EQ(PersistantData::activeSkinCombo, defaults);
}

TEST_F(PersistantDataTest, TheComponentSurvivesSceneLoads) {
    OpenBoot();
    // The second scene has no Keeper of its own, so the one found afterwards can only come from
    // the boot scene.
    Open("objects:\n  - {name: Hub}\n", "CharacterSelect");
    Frames(1);
    EXPECT_NE(FindKept("Keeper"), nullptr);
}

// The reset is partial. Fields describing the chosen save, level number, quest and pip go back to
// their starting values, and so does the tutorial progress held in SaveLoad. The level asset, the
// target screen and the notification choice must survive, since screens reached after a reset
// still read them.
TEST_F(PersistantDataTest, ResetSetsItsColumnAndLeavesTheRest) {
    LevelData level;
    PersistantData::LevelDataToPlay = &level;
    PersistantData::ui_targetScreen = UI_MenuStates::LevelSelect;
    PersistantData::UsePushNotifications = false;
    PersistantData::LevelToPlay = 4;
    PersistantData::QuestTypeToPlay = QuestType::TimeTrial;
    PersistantData::selectedPipID = 2;
    PersistantData::selectedPip = PipData{};
    PersistantData::isFirstPlay = true;
    SaveLoad::_tutProgress = 2;
    EXPECT_EQ(PersistantData::SceneToPlay, "");

    PersistantData::ResetPersistantData();
    EXPECT_EQ(PersistantData::SceneToPlay, "none");
    EXPECT_EQ(PersistantData::selectedSave, std::string());
    EXPECT_EQ(PersistantData::LevelToPlay, -1);
    EXPECT_EQ(PersistantData::QuestTypeToPlay, QuestType::None);
    EXPECT_EQ(PersistantData::selectedPipID, -1);
    EXPECT_FALSE(PersistantData::selectedPip.has_value());
    EXPECT_FALSE(PersistantData::isFirstPlay);
    EXPECT_EQ(SaveLoad::_tutProgress, 0);
    EXPECT_EQ(PersistantData::LevelDataToPlay, &level) << "a reset keeps the level to play";
    EXPECT_EQ(PersistantData::ui_targetScreen, UI_MenuStates::LevelSelect);
    EXPECT_FALSE(PersistantData::UsePushNotifications);
    // The static still points at the local level and would dangle once the test returns.
    PersistantData::LevelDataToPlay = nullptr;
}

// Halving is whole-number division: 1081 x 1919 becomes 540 x 959. The third case follows directly
// on the halved one and expects the full size back, so the result must be worked out from
// OriginalResolution and not from the current screen.
TEST_F(PersistantDataTest, HalfResolutionDropsTheRemainder) {
    PersistantData* keeper = OpenBoot();
    for (auto [w, h, half, ew, eh] : {std::tuple{1080, 1920, true, 540, 960},
                                      {1081, 1919, true, 540, 959},
                                      {1081, 1919, false, 1081, 1919}}) {
        SCOPED_TRACE(fmt::format("{}x{} half {}", w, h, half));
        PersistantData::OriginalResolution = {w, h, 60};
        keeper->ChangeResolution(half);
        EXPECT_EQ(Screen::width, ew);
        EXPECT_EQ(Screen::height, eh);
    }
    EXPECT_EQ(PersistantData::OriginalResolution.width, 1081) << "the original stays";
}

TEST_F(PersistantDataTest, CreationRecordsTheScreenAndTheBackKeyQuitsOffAPhone) {
    // Set before OpenBoot, because the component records the screen size at creation.
    Screen::width = 1600;
    Screen::height = 900;
    OpenBoot();
    EXPECT_EQ(PersistantData::OriginalResolution.width, 1600);
    EXPECT_EQ(PersistantData::OriginalResolution.height, 900);
    Frames(1);
    EXPECT_FALSE(app->QuitRequested());
    Input::Queue({InputEvent::Kind::KeyDown, 0, {}, Key::Escape});
    Frames(1);
    EXPECT_FALSE(app->QuitRequested()) << "on release, not on press";
    Input::Queue({InputEvent::Kind::KeyUp, 0, {}, Key::Escape});
    Frames(1);
    EXPECT_TRUE(app->QuitRequested());
}

}  // namespace

namespace {
TEST_F(PersistantDataTest, OnAPhoneTheBackKeyAsksBeforeLeavingAndTheGameGoesOn) {
    Application::isAndroid = true;
    OpenBoot();
    Frames(1);
    // Set explicitly so that the later check shows the dialog leaving the time scale alone.
    Time::timeScale = 1;
    Input::Queue({InputEvent::Kind::KeyDown, 0, {}, Key::Back});
    Frames(1);
    Input::Queue({InputEvent::Kind::KeyUp, 0, {}, Key::Back});
    Frames(1);
    // Fatal on failure, since the lines below dereference the popup.
    ASSERT_NE(ModalPopup::Current(), nullptr);
    EXPECT_EQ(ModalPopup::Current()->Title(), "Leave?");
    EXPECT_EQ(ModalPopup::Current()->Message(), "Do you want to close Quiverdale?");
    EXPECT_FALSE(app->QuitRequested());
    EXPECT_FLOAT_EQ(Time::timeScale, 1) << "the dialog holds nothing";
    EXPECT_TRUE(ModalPopup::PressLabel("Stay!"));
    EXPECT_EQ(ModalPopup::Current(), nullptr);
    EXPECT_FALSE(app->QuitRequested());
    // The second round uses Escape, showing that both keys open the dialog on a phone, and that it
    // can open again after being dismissed.
    Input::Queue({InputEvent::Kind::KeyDown, 0, {}, Key::Escape});
    Frames(1);
    Input::Queue({InputEvent::Kind::KeyUp, 0, {}, Key::Escape});
    Frames(1);
    ASSERT_NE(ModalPopup::Current(), nullptr);
    EXPECT_TRUE(ModalPopup::PressLabel("Exit"));
    EXPECT_FALSE(app->QuitRequested()) << "on a phone the app only moves to the background";
}
}  // namespace
