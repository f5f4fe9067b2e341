#pragma once
// A level with the game's own types: the run controller in flight and the flown pip, tuned like the
// first pip and given a dash speed, with whatever a test adds to the pip and to the scene.
#include <functional>
#include <string>

#include "app/GameTypes.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/FlownPipYaml.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/scene/SceneFixture.h"

/// Counts the calls the dash and the rocket make by name on the things they break or drop.
class MessageMeter : public SceneComponent {
public:
    static void Describe(Type<MessageMeter>& type) {
        type.FIELD(breaks).FIELD(resets).FIELD(frozen).FIELD(falling).FIELD(collidersOn);
        type.ACTION(Break).ACTION(ResetObjects).ACTION(ActivateObjects).ACTION(EnableColliders);
    }
    void Break() { ++breaks; }
    void ResetObjects() { ++resets; }
    void ActivateObjects(bool kinematic, bool active) { (kinematic ? frozen : falling) += active ? 1 : 0; }
    void EnableColliders(bool on) { collidersOn = on; }
    int breaks = 0, resets = 0, frozen = 0, falling = 0;
    bool collidersOn = false;
};

class MachineScene : public SceneFixture {
protected:
    using GS = GameManager::GameStates;
    using FS = FlightControlled::Flight_States;

    void SetUp() override {
        SceneFixture::SetUp();
        Log::SetQuiet(true);
        Write("project.yaml",
              "tags: [Player, Obstacle, Obstacle_Breakable, Gameplay_Bounceable]\nlayers: [Default, Pip, "
              "Trigger]\n");
        Write("data/pips/default.yaml", FlownPipTuning("b_Speed: 2500\n"));
        MakeApp([] {
            RegisterGameTypes();
            RegisterComponent<MessageMeter>("MessageMeter");
        });
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Log::SetQuiet(false);
    }

    /// Opens the level with the pip at `at` in flight: `components` are added to the pip, `children`
    /// below its model, `more` to the scene.
    FlightControlled& Fly(const std::string& components, const std::string& children, const std::string& more,
                          Vec2 at = {0, 0}) {
        Write("scenes/Test.yaml", fmt::format(R"(objects:
  - name: Globals
    Globals: {{enabled: false}}
  - name: Run
    GameManager: {{}}
  - name: Camera
    at: [{}, {}, -100]
    Camera: {{}}
)",
                                              at.x, at.y) +
                                      FlownPipObject(at, components) + children + more);
        Scenes::Load("Test");
        globals = Find("Globals")->GetComponent<Globals>();
        run = Find("Run")->GetComponent<GameManager>();
        pip = Find("Pip")->GetComponent<FlightControlled>();
        Globals::GameGlobals = globals;
        globals->player = pip;
        run->SetLocalCharacter(pip);
        pip->SetupCharacter();
        pip->pipInput->SetIsActive(true);
        run->SetGameState(GS::Flight);
        pip->SetFlightState(FS::flight);
        return *pip;
    }
    SceneObject* Find(const char* path) { return Scenes::Find("Test")->Find(path); }
    template <class T>
    T& Get(const char* path) {
        return *Find(path)->GetComponent<T>();
    }
    Rigidbody2D& Body() { return *pip->RB2d; }

    /// Runs frames until `done`, at most `seconds`; the game time it first held, or -1.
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
};
