// The UI state machine: which panels a switch hides and opens, what "back" returns to, and the hub
// entry's bookkeeping.
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "platform/Canvas.h"
#include "ui/core/PanelFixture.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/core/UI_Manager.h"

namespace {

// Builds one panel whose open event notes its own name. The notes are shared by every Recorder, so
// they list the openings of all panels in the order they happened.
std::string Panel(const std::string& name) {
    return "      - name: " + name + "\n" +
           "        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}\n"
           "        UI_CorePanel:\n"
           "          eventOnOpen: [{target: /UI/" +
           name + ", call: Recorder.Note, args: [" + name +
           "]}]\n"
           "        Recorder: {}\n";
}

class StateMachine : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The lists overlap on purpose: Pause and Settings share B, which shows what happens to a
        // panel that both states want. LevelSelect has no list, so entering it leaves none of the
        // three wanted.
        OpenCanvas(
            "    UIAnimation: {}\n"
            "    UI_Manager:\n"
            "      load: [A]\n"
            "      CharacterSelect: [A]\n"
            "      Pause: [A, B]\n"
            "      Settings: [B]\n"
            "      PlayPickup: [C]\n"
            "      PhotoMode: [B]\n",
            Panel("A") + Panel("B") + Panel("C"));
        ui = Get<UI_Manager>("UI");
        ASSERT_NE(ui, nullptr);
    }
    bool Shown(const char* name) const {
        UI_CorePanel* p = Get<UI_CorePanel>(std::string("UI/") + name);
        // Both flags are needed, because a hidden panel can still have an active object, for one
        // while it fades out.
        return p->isActive && p->Object().ActiveSelf();
    }
    UI_Manager* ui = nullptr;
};

}  // namespace

TEST_F(StateMachine, AFirstRequestForLoadDoesNothing) {
    ui->SetUIState(UIState::Load);
    RunFor(0.5);
    EXPECT_TRUE(Recorder::notes.empty());
    EXPECT_FALSE(Shown("A"));
    // The request is still recorded as the previous state, although A, which is on the Load list,
    // was not opened.
    EXPECT_EQ(ui->previousState, UIState::Load);
}

TEST_F(StateMachine, ASwitchHidesWhatTheNewListLacksAndOpensAllOfIt) {
    ui->SetUIState(UIState::Pause);
    RunFor(0.5);
    EXPECT_TRUE(Shown("A") && Shown("B"));
    EXPECT_EQ(Recorder::notes, (std::vector<std::string>{"A", "B"}));

    // From [A, B] to [B]: A is missing from the new list and fades out, while B is on both and is
    // opened a second time without being hidden.
    ui->SetUIState(UIState::Settings);
    EXPECT_TRUE(Find("UI/A")->ActiveSelf()) << "fades out";
    RunFor(0.5);
    EXPECT_FALSE(Shown("A"));
    EXPECT_TRUE(Shown("B"));
    EXPECT_EQ(Recorder::notes, (std::vector<std::string>{"A", "B", "B"})) << "a shared panel opens again";

    ui->SetUIState(UIState::Settings);
    EXPECT_EQ(Recorder::notes.size(), 3u) << "the state in force is not entered again";
    EXPECT_EQ(ui->previousState, UIState::Pause);
}

TEST_F(StateMachine, PhotoModeDropsTheOldPanelsAtOnce) {
    ui->SetUIState(UIState::PlayPickup);
    RunFor(0.5);
    ASSERT_TRUE(Shown("C"));
    ui->SetUIState(UIState::PhotoMode);
    // No frame has run since the switch. At this same point in a switch to Settings the old panel
    // is still active and fading.
    EXPECT_FALSE(Find("UI/C")->ActiveSelf());
    EXPECT_TRUE(Shown("B"));
}

TEST_F(StateMachine, BackReturnsToThePlayStateOrOneStep) {
    struct Case {
        std::vector<UIState> path;
        UIState after;
    } cases[] = {
        {{UIState::CharacterSelect, UIState::Settings}, UIState::CharacterSelect},
        {{UIState::CharacterSelect, UIState::Pause}, UIState::CharacterSelect},
        {{UIState::PlayPickup, UIState::Pause}, UIState::PlayPickup},
        {{UIState::PlayPickup, UIState::Pause, UIState::Settings}, UIState::PlayPickup},
        {{UIState::PlayPickup, UIState::Pause, UIState::LevelSelect}, UIState::PlayPickup},  // the map
        // Back from a screen over a pickup run relaunches the pip, and the launch sets the state.
        {{UIState::PlayPickup, UIState::Settings}, UIState::Settings},
    };
    // The level being flown stays the level to play through every screen and back.
    LevelData running;
    PersistantData::LevelDataToPlay = &running;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.path.back()));
        // The detour makes the next line a real switch. A case can end in CharacterSelect, and
        // asking for the state in force would be ignored, leaving the play state of the last path
        // in place.
        ui->SetUIState(UIState::LevelSelect);
        ui->SetUIState(UIState::CharacterSelect);  // forgets any play state
        for (UIState s : c.path) ui->SetUIState(s);
        // For PlayPickup, Pause, Settings a single step back would give Pause. The expected
        // PlayPickup shows that the remembered play state wins over the step.
        ui->SetPreviousState();
        EXPECT_EQ(ui->currentState, c.after);
        EXPECT_EQ(PersistantData::LevelDataToPlay, &running);
    }
    // The level is a local, so the static pointer to it is cleared.
    PersistantData::LevelDataToPlay = nullptr;
}

TEST_F(StateMachine, EachHubEntryRaisesAnEarlyTutorialStepToTwo) {
    struct Case {
        int stored;  // -1: none
        int after;
    } cases[] = {{-1, 2}, {0, 2}, {1, 2}, {2, 2}, {5, 5}};
    // The step becomes the larger of the stored one and 2: 1 is raised to 2, 5 stays 5, and a
    // missing entry is created as 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string key = SaveLoad::Key("tutorialSteps");
        if (c.stored >= 0)
            SaveStore::Save(key, c.stored);
        else if (SaveStore::Exists(key))
            SaveStore::Delete(key);
        // This copy of the step is static and would carry over from the case before, so it is
        // reset to -1 before Init has to work from the store.
        SaveLoad::_tutProgress = -1;
        ui->Init();
        EXPECT_EQ(SaveStore::Load<int>(key), c.after);
    }
}
