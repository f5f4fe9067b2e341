#pragma once
// An app with the game core's types over a throw-away content and save folder, with the log's lines
// kept for the test to read.
#include <string>
#include <vector>

#include "core/RegisterCore.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/scene/SceneFixture.h"

class CoreFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Log::SetQuiet(true);
        Log::SetListener([this](LogLevel level, std::string_view text) {
            logged.push_back({level, std::string(text)});
        });
        MakeApp(RegisterCore);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Log::SetListener({});
        Log::SetQuiet(false);
    }
    /// Opens a scene made of `yaml` in place of the open ones.
    Scene* Open(const std::string& yaml, const std::string& name = "Test") {
        Write("scenes/" + name + ".yaml", yaml);
        return Scenes::Load(name);
    }
    /// Logged lines that start with `prefix`.
    std::vector<std::string> Lines(std::string_view prefix, LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& l : logged)
            if (l.level == level && std::string_view(l.text).substr(0, prefix.size()) == prefix)
                out.push_back(l.text);
        return out;
    }

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> logged;
};
