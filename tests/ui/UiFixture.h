#pragma once
// The game's types over a throw-away content folder, with a manual clock; any fault logged during a
// test fails it.
#include <string>

#include "app/GameTypes.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/scene/SceneFixture.h"

class UiFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Log::ResetFaults();
        MakeApp(RegisterGameTypes);
    }
    void TearDown() override {
        EXPECT_EQ(Log::FaultCount(), 0) << Log::FirstFault();
        SceneFixture::TearDown();
    }
    Scene* Open(const std::string& yaml, const std::string& name = "Test") {
        Write("scenes/" + name + ".yaml", yaml);
        scene = Scenes::Load(name);
        return scene;
    }
    template <class T>
    T* Get(const std::string& path) const {
        SceneObject* object = scene->Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// Runs `seconds` of frames of 0.02 s.
    void Run(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5)); }

    Scene* scene = nullptr;
};
