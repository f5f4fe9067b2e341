/*
 * Points the process-wide SaveStore and Log at one test and gives them back afterwards: the store
 * is reset before each change of folder, and the listener collects messages other than Info. The
 * file helpers bypass the store, so a test can inspect or damage what a flush left.
 */
#pragma once
// A fresh, empty save folder per test, with the log captured instead of printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SaveStore.h"

class SaveFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "qd-save-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs a writable buffer, and `pattern` then
        // holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        SaveStore::Reset();
        SaveStore::SetFolder(folder.string());
        Log::SetQuiet(true);
        Log::SetListener([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) problems.emplace_back(text);
        });
    }

    void TearDown() override {
        // The listener holds this fixture's address, so it has to go before the fixture does.
        Log::SetListener({});
        Log::SetQuiet(false);
        SaveStore::Reset();
        SaveStore::SetFolder("");
        // A test may have made the folder read-only and ended early; without write permission its
        // files could not be removed.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(folder);
    }

    /// As at the next start of the game: what was not flushed is gone.
    void Restart() {
        SaveStore::Reset();
        SaveStore::SetFolder(folder.string());
    }

    // A missing file gives an empty string, just like an empty one; OnDisk tells them apart.
    std::string Read(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    bool OnDisk(const std::string& name) const { return std::filesystem::exists(folder / name); }

    /// The names in the folder, sorted.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder;
    std::vector<std::string> problems;  // warnings and errors logged
};
