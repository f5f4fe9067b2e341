#pragma once
// An app with the game's types over a throw-away content and save folder, with silent
// sound, a screen canvas to put panels on and a recorder of scene events; any fault fails the test.
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "core/save/SaveLoad.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneFixture.h"

/// Notes what scene events call on it, in order.
class Recorder : public SceneComponent {
public:
    static void Describe(Type<Recorder>& type) { type.ACTION(Note); }
    void Note(std::string what) { notes.push_back(std::move(what)); }
    static inline std::vector<std::string> notes;
};

class PanelFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AudioSystem::requestedOutput = AudioOutput::Silent;
        Write("audio/main.mixer.yaml",
              "clock: real\ngroups:\n  Master:\n    groups:\n      Music: {}\n      Ambience: {}\n      "
              "Effects: {}\n"
              "levels:\n  musicVol: Music\n  ambientVol: Ambience\n  sfxVol: Effects\n");
        Write("audio/jetpack.mixer.yaml",
              "clock: real\ngroups:\n  Jetpack: {}\nlevels:\n  jetpackVol: Jetpack\n");
        Log::ResetFaults();
        MakeApp([] {
            RegisterGameTypes();
            RegisterComponent<Recorder>("Recorder");
        });
        Recorder::notes.clear();
    }
    void TearDown() override {
        EXPECT_EQ(Log::FaultCount(), 0) << Log::FirstFault();
        SceneFixture::TearDown();
        AudioSystem::requestedOutput = AudioOutput::Speakers;
    }
    /// Opens a scene whose single root "UI" is a screen canvas holding `children` (YAML, indented as
    /// children of the root) and carrying `components` (YAML, indented as the root's fields).
    Scene* OpenCanvas(const std::string& components, const std::string& children) {
        Write("scenes/Test.yaml",
              "objects:\n  - name: UI\n    Canvas: {}\n" + components + "    children:\n" + children);
        Scene* scene = Scenes::Load("Test");
        Frames(1);
        return scene;
    }
    SceneObject* Find(const std::string& path) const {
        for (Scene* scene : Scenes::Open())
            if (SceneObject* o = scene->Find(path)) return o;
        return nullptr;
    }
    template <class T>
    T* Get(const std::string& path) const {
        SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    /// Runs frames of 0.02 s of real time for `seconds`.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5)); }
};
