/*
 * Runs an app whose one scene object saves a counter every frame, then reads the save file back to
 * see when values reach the disk. The fixture opens the scene before each test; values go out
 * through SaveStore, while OnDisk goes round the store and parses the file itself. The later tests
 * replace the app with a new one, or with a bare SaveSystem, to see which values and which folder
 * the store then uses.
 */
#include "platform/save/SaveSystem.h"

#include "platform/SaveStore.h"
#include "platform/save/SaveDisk.h"
#include "platform/save/SaveFileFormat.h"
#include "platform/scene/SceneFixture.h"

namespace {
const std::string kFile = "purse.txt";
std::string At(const std::string& key) { return kFile + "?tag=" + key; }

class Purse : public SceneComponent {
public:
    static void Describe(Type<Purse>& type) { type.FIELD(coins); }
    int coins = 0;

private:
    // The increment comes before the save, so the file holds the number of frames run: 1 after one
    // frame, 3 after two more.
    void OnFrame() override { SaveStore::Save(At("coins"), ++coins); }
    void OnAppPause(bool) override { SaveStore::Save(At("paused"), true); }
    void OnAppQuit() override { SaveStore::Save(At("quit"), true); }
};

class SaveSystemTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("scenes/Shop.yaml", "objects:\n  - {name: Till, Purse: {}}\n");
        MakeApp([] { RegisterComponent<Purse>("Purse"); });
        Scenes::Load("Shop");
    }

    /// The save file as it is on disk now.
    SaveEntries OnDisk() const {
        // A file that cannot be read gives empty entries without failing here; text that was read
        // but does not parse fails the test.
        std::string text, error, problem;
        SaveEntries entries;
        if (SaveDisk::ReadWhole(app->Options().saveDir + "/" + kFile, text, error) ==
            SaveDisk::ReadResult::Read) {
            EXPECT_TRUE(SaveFileFormat::Read(text, entries, problem)) << problem;
        }
        return entries;
    }
};
}  // namespace

TEST_F(SaveSystemTest, WhatAFrameChangedIsOnDiskAtItsEndAndOnPauseAndQuit) {
    Frames(1);
    EXPECT_EQ(OnDisk().at("coins"), SaveValue::Int(1));
    // Saved between frames, so it waits in memory until the next frame ends.
    SaveStore::Save(At("between"), 5);
    EXPECT_FALSE(OnDisk().contains("between"));
    Frames(2);
    EXPECT_EQ(OnDisk().at("coins"), SaveValue::Int(3));
    EXPECT_TRUE(OnDisk().contains("between"));

    app->SetPaused(true);
    EXPECT_TRUE(OnDisk().contains("paused"));
    app->Shutdown();
    EXPECT_TRUE(OnDisk().contains("quit"));
}

TEST_F(SaveSystemTest, ANewAppReadsItsSaveFolderAfresh) {
    Frames(1);
    // The first app must end before the file is replaced; a value kept from it would then show as
    // 1 instead of 40.
    app.reset();
    std::string text;
    SaveFileFormat::Write({{"coins", SaveValue::Int(40)}}, text);
    std::string error;
    ASSERT_TRUE(
        SaveDisk::Replace((std::filesystem::path(SaveStore::Folder()) / kFile).string(), "", text, error));

    MakeApp([] { RegisterComponent<Purse>("Purse"); });
    EXPECT_EQ(SaveStore::Load<int>(At("coins")), 40);
}

TEST_F(SaveSystemTest, WithoutAFolderOfItsOwnAnAppKeepsTheFolderSetBefore) {
    const std::string chosen = SaveStore::Folder() + "/chosen";
    app.reset();
    SaveStore::SetFolder(chosen);
    SaveSystem system("");
    EXPECT_EQ(SaveStore::Folder(), chosen);
    // The folder is static state that outlives the test, so the chosen one is taken out again.
    SaveStore::SetFolder("");
}
