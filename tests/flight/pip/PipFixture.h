#pragma once
// A scene with one flown pip, tuned like the first pip, over a camera that sees it at the screen's
// centre. Tests add walls and ground to the scene text.
#include <string>

#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "flight/FlownPipYaml.h"
#include "flight/RegisterFlight.h"
#include "flight/pip/FlightControlled.h"
#include "hub/RegisterHub.h"
#include "platform/App.h"
#include "platform/Collider2D.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"
#include "quests/RegisterQuests.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiLevel.h"

/// A special move that only says when it is used.
class TestSpecial : public ISpecial {
public:
    static void Describe(Type<TestSpecial>& type) {
        type.Base<ISpecial>().FIELD(on).FIELD(starts).FIELD(steps);
    }
    std::string SpecialDesciption() const override { return text; }
    void SetSpecialDesciption(std::string t) override { text = std::move(t); }
    bool TakeForceControl() const override { return control; }
    void SetTakeForceControl(bool c) override { control = c; }
    bool IsOn() const override { return on; }
    void SetIsOn(bool o) override { on = o; }
    void StartSpecial(FlightControlled&) override {
        ++starts;
        on = true;
    }
    void UpdateSpecial() override { ++steps; }
    void EndSpecial() override { on = false; }

    std::string text;
    bool control = false;
    bool on = false;
    int starts = 0;
    int steps = 0;
};

/// Writes down the first solid contact its object meets.
class HitMeter : public SceneComponent {
public:
    static void Describe(Type<HitMeter>&) {}
    bool hit = false;
    Vec2 approach{0};  // the other body's velocity towards this still object

private:
    void OnContactBegin(const Contact2D& c) override {
        if (hit) return;
        hit = true;
        approach = -c.relativeVelocity;
    }
};

class PipScene : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("project.yaml",
              "tags: [Player, Obstacle, Collectable, FX_Pickup, FX_PotteryBreak, FX_HitWall, FX_Dust]\n"
              "layers: [Default, Pip]\n");
        Write("data/pips/default.yaml", FlownPipTuning("o_LosePickupVelocity: 1600\n"));
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterFlight();
            RegisterQuests();
            RegisterHub();
            RegisterUi();
            RegisterUiLevel();
            RegisterComponent<TestSpecial>("TestSpecial");
            RegisterComponent<HitMeter>("HitMeter");
        });
    }

    /// Opens a scene of the pip at `at` and `more` objects, sets the pip up and lets it fly.
    FlightControlled& Fly(const std::string& more, Vec2 at = {0, 0}) {
        Write("scenes/Test.yaml", fmt::format(R"(objects:
  - name: Camera
    at: [{}, {}, -100]
    Camera: {{}}
)",
                                              at.x, at.y) +
                                      FlownPipObject(at, "    TestSpecial: {}\n") + more);
        Scenes::Load("Test");
        FlightControlled& pip = Pip();
        pip.SetupCharacter();
        pip.pipInput->SetIsActive(true);
        pip.SetFlightState(FlightControlled::Flight_States::flight);
        return pip;
    }
    SceneObject* Find(const char* name) { return Scenes::Find("Test")->Find(name); }
    FlightControlled& Pip() { return *Find("Pip")->GetComponent<FlightControlled>(); }
    Rigidbody2D& Body() { return *Find("Pip")->GetComponent<Rigidbody2D>(); }

    static void Press(::Key key, bool down) {
        InputEvent e{down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp};
        e.key = key;
        Input::Queue(e);
    }
    static void Finger(InputEvent::Kind kind, int finger, Vec2 at) {
        InputEvent e{kind};
        e.finger = finger;
        e.position = at;
        Input::Queue(e);
    }
    /// Runs frames until `done` or `seconds` have passed; false when it never came.
    template <class F>
    bool RunUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }
};
