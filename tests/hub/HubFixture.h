#pragma once
// An app with the game core's, the sound's, the hub's and the menus' types over a throw-away content
// and save folder.
#include <string>

#include "core/CoreFixture.h"
#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "hub/RegisterHub.h"
#include "ui/RegisterUi.h"

class HubFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        app.reset();  // the core fixture's app knows only the core's types
        MakeApp([] {
            RegisterCore();
            RegisterAudio();  // the wallet and the menus play their sounds
            RegisterHub();
            RegisterUi();
        });
        // The facade reads its file name at creation; every hub test runs on the same save file.
        Open("objects:\n  - {name: Save, SaveLoad: {}}\n", "Boot");
    }
    /// Opens `yaml` as a scene of its own next to nothing else, and gives the component T of `object`.
    template <class T>
    T* OpenWith(const std::string& yaml, const std::string& object) {
        Scene* scene = Open(yaml);
        SceneObject* o = scene ? scene->Find(object) : nullptr;
        return o ? o->GetComponent<T>() : nullptr;
    }
};
