#pragma once
// A bare scene with the hazard and scenery types and a probe tagged "Player" that a test moves by hand.
#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "flight/RegisterFlight.h"
#include "flight/RegisterScenery.h"
#include "flight/hazards/RegisterHazards.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/scene/SceneFixture.h"
#include "scripting/RegisterScripting.h"

class HazardScene : public SceneFixture {
protected:
    /// Loads `objects` (YAML list items, indented by two) with the probe far to the left.
    void Load(const std::string& objects) {
        app.reset();  // one app at a time: a test may load several scenes
        Write("project.yaml",
              "tags: [Player, Obstacle, Obstacle_Breakable, Draggable]\nlayers: [Default, Pip]\n");
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterFlight();
            RegisterHazards();
            RegisterScenery();
            RegisterScripting();
        });
        Write("scenes/Test.yaml",
              "objects:\n"
              "  - name: Probe\n"
              "    tags: [Player]\n"
              "    at: [-100, 0]\n"
              "    Rigidbody2D: {bodyType: Kinematic}\n"
              "    CircleCollider2D: {radius: 0.5}\n" +
                  objects);
        Scenes::Load("Test");
        Frames(1);
    }
    SceneObject* Find(const char* name) { return Scenes::Find("Test")->Find(name); }
    void MoveProbe(Vec2 to) {
        Find("Probe")->GetComponent<Rigidbody2D>()->SetBodyPosition(to);
        Frames(2);
    }
};
