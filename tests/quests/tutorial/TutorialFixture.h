#pragma once
// The pip's scene with Globals (the flown pip registered as its player), a run controller and the
// game's types, for the tutorial level's components.
#include <string>

#include "app/GameTypes.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/pip/PipFixture.h"
#include "platform/Time.h"

class TutorialScene : public PipScene {
protected:
    void SetUp() override {
        PipScene::SetUp();
        app.reset();
        MakeApp([] {
            RegisterGameTypes();
            RegisterComponent<TestSpecial>("TestSpecial");
            RegisterComponent<HitMeter>("HitMeter");
        });
    }
    /// The pip flying at the origin among `more` objects, known to Globals and the run controller.
    FlightControlled& Open(const std::string& more) {
        FlightControlled& pip =
            Fly("  - {name: Globals, Globals: {player: /Pip}}\n"
                "  - {name: Run, GameManager: {}}\n" +
                more);
        Body().gravityScale = 0;
        GameManager::gameManager->SetLocalCharacter(&pip);
        return pip;
    }
    template <class T>
    T& Get(const char* name) {
        return *Find(name)->GetComponent<T>();
    }
    bool On(const char* name) { return Find(name)->ActiveSelf(); }
};
