#pragma once
// A level run with the game's own types: the run controller, the flown pip on the ground, the spawn
// point with its launch pipe, and whatever a test adds. The main scene's other services are left
// for the run to make or miss, as a bare level would.
#include <functional>
#include <string>

#include "app/GameTypes.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/FlownPipYaml.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/SpawnPoint.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/scene/SceneFixture.h"

class RunScene : public SceneFixture {
protected:
    using GS = GameManager::GameStates;
    using FS = FlightControlled::Flight_States;

    void SetUp() override {
        SceneFixture::SetUp();
        Log::SetQuiet(true);
        Write("project.yaml", "tags: [Player, Obstacle]\nlayers: [Default, Pip, Obstacle, Trigger]\n");
        Write("data/pips/default.yaml", FlownPipTuning());
        Write("data/levels/meadow.yaml", "type: LevelData\nName: Meadow\nSceneName: Test\nLevel: 1\n");
        MakeApp(RegisterGameTypes);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Log::SetQuiet(false);
    }

    /// Opens the level: `spawnFields` are written into the spawn point's component, `more` adds objects.
    void Open(const std::string& spawnFields = "", const std::string& more = "") {
        Write("scenes/Test.yaml", R"(objects:
  - name: Globals
    Globals: {enabled: false}
  - name: Run
    GameManager: {respawnPoint: Respawn}
    children:
      - {name: Respawn, RespawnPoint: {mask: 4}}
  - name: Ground
    EdgeCollider2D: {points: [[-400, 0], [800, 0]]}
)" + FlownPipObject({-40, 3}) + R"(  - name: Spawn
    SpawnPoint: {CurrentLevelData: levels/meadow)" +
                                      (spawnFields.empty() ? "" : ", " + spawnFields) + R"(}
    children:
      - name: Tunnel
        Level_Tunnel: {pipStartPoint: PipStart, doorHinge: Hinge, m_TargetPosition: [30, 44, 0]}
        BoxCollider2D: {isTrigger: true, size: [12, 10], offset: [0, 15]}
        EdgeCollider2D: {points: [[-9, 0], [-9, 23.5], [-6.6, 23.5], [-6.6, 10], [6.6, 10], [6.6, 23.5], [9, 23.5], [9, 0]]}
        children:
          - {name: PipStart, at: [0, 14]}
          - {name: Hinge, at: [-10, 24.6]}
)" + more);
        Scenes::Load("Test");
        globals = Find("Globals")->GetComponent<Globals>();
        run = Find("Run")->GetComponent<GameManager>();
        pip = Find("Pip")->GetComponent<FlightControlled>();
        spawn = Find("Spawn")->GetComponent<SpawnPoint>();
        tunnel = Find("Spawn/Tunnel")->GetComponent<Level_Tunnel>();
        Globals::GameGlobals = globals;
        globals->player = pip;
        run->SetLocalCharacter(pip);
        pip->SetupCharacter();
        pip->pipInput->SetIsActive(true);
    }
    SceneObject* Find(const char* path) { return Scenes::Find("Test")->Find(path); }

    /// Runs frames of `dt` until `done` holds, at most `seconds`; the game time it first held, or -1.
    double TimeWhen(const std::function<bool()>& done, double seconds, double dt = 0.02) {
        for (double t = 0; t < seconds; t += dt) {
            Frames(1, dt);
            if (done()) return Time::time;
        }
        return -1;
    }

    Globals* globals = nullptr;
    GameManager* run = nullptr;
    FlightControlled* pip = nullptr;
    SpawnPoint* spawn = nullptr;
    Level_Tunnel* tunnel = nullptr;
};
