#pragma once
// A small main scene over the game's types: Globals with its level content loader, the run
// controller, the hub and level roots and a UI manager with an end screen, plus two level content
// scenes. The log is kept; any fault fails the test.
#include <chrono>
#include <string>
#include <thread>

#include "app/GameTypes.h"
#include "core/CoreFixture.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/scenes/LoadScene.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "ui/core/UI_Manager.h"

class RunFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        app.reset();
        Log::ResetFaults();
        MakeApp(RegisterGameTypes);
        Write("levels/Field.yaml", "objects:\n  - {name: FieldGround}\n");
        Write("levels/Hill.yaml", "objects:\n  - {name: HillGround}\n");
        Write("data/levels/field.yaml", "type: LevelData\nName: Field\nSceneName: Field\nLevel: 1\n");
        Write("data/levels/hill.yaml", "type: LevelData\nName: Hill\nSceneName: Hill\nLevel: 2\n");
    }
    void TearDown() override {
        EXPECT_EQ(Log::FaultCount(), 0) << Log::FirstFault();
        CoreFixture::TearDown();
    }
    /// The main scene, with `globals` added to the Globals component's settings and `ui` to the UI
    /// manager's; `objects` are more objects at the top, YAML list items.
    void OpenMain(const std::string& globals = "", const std::string& ui = "",
                  const std::string& objects = "") {
        Open(
            "objects:\n"
            "  - name: Game\n"
            "    Globals: {_loadScene: ., _gameManager: /Run, _MainMenuObject: /Hub, _LevelsObject: /Levels" +
                globals +
                "}\n"
                "    LoadScene: {}\n"
                "  - {name: Run, GameManager: {}}\n"
                "  - {name: UI, UI_Manager: {ui_endscreen: /End" +
                ui +
                "}}\n"
                "  - {name: End, UI_EndScreen: {}}\n"
                "  - {name: Hub, active: false}\n"
                "  - {name: Levels, active: false}\n" +
                objects,
            "Main");
        main = Scenes::Find("Main");
        globalsC = main->Find("Game")->GetComponent<Globals>();
        run = main->Find("Run")->GetComponent<GameManager>();
        loader = main->Find("Game")->GetComponent<LoadScene>();
    }
    static LevelData* Level(const std::string& name) { return Resources::Load<LevelData>("levels/" + name); }
    /// Runs `seconds` of 0.02 s frames, giving background loads a moment of real time now and then.
    void Run(double seconds) {
        int frames = static_cast<int>(seconds / 0.02 + 0.5);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (i % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    /// Runs frames until `done` or about `seconds` of game time.
    template <class F>
    bool RunUntil(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02) && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    UIState UiState() const { return Singleton<UI_Manager>::Instance()->currentState; }

    Scene* main = nullptr;
    Globals* globalsC = nullptr;
    GameManager* run = nullptr;
    LoadScene* loader = nullptr;
};
