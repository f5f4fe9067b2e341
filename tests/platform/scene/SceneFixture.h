#pragma once
// An app over a throw-away content folder, with a clock that moves only when a frame is run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneComponent.h"

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("qd-scene-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "scenes");
        std::filesystem::create_directories(_dir / "templates");
        Write("project.yaml", "tags: [Player, Obstacle]\nlayers: [Default, Pip]\n");
        _savedContent = Resources::ContentRoot();
        _savedBaked = Resources::BakedRoot();
        Resources::SetRoots(_dir.string(), (_dir / "baked").string());
    }
    void TearDown() override {
        app.reset();
        Resources::SetRoots(_savedContent, _savedBaked);
        std::filesystem::remove_all(_dir);
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((_dir / path).parent_path());
        std::ofstream(_dir / path) << text;
    }
    /// Makes the app; registration of test types happens in `registerTypes`.
    void MakeApp(std::function<void()> registerTypes = {}) {
        clock = std::make_shared<ManualClock>();
        AppOptions o;
        o.clock = clock;
        o.seed = 7;
        o.saveDir = (_dir / "saves").string();  // never the user's own saves
        o.registerTypes = std::move(registerTypes);
        app = std::make_unique<App>(o);
    }
    /// Runs frames of `dt` seconds each.
    void Frames(int count, double dt = 0.02) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(dt);
            app->Frame();
        }
    }

    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<App> app;

private:
    std::filesystem::path _dir;
    std::string _savedContent, _savedBaked;
};
