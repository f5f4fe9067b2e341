// Which sound identifiers the code and the content play, over a small source tree of both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/audio/SoundUse.h"

namespace fs = std::filesystem;

namespace {
// Writes a small content and source tree into a temporary directory named after the process, then
// asks SoundsPlayedNowhere which identifiers neither half uses. Nowhere turns that list into a yes
// or no for one identifier, so a test writes its files first and then queries. Nothing is cached
// here: each query scans the tree again and sees files written since the last one.
class SoundUse : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("qd-sound-use-" + std::to_string(::getpid()));
        // A run that died before TearDown may have left a directory under a reused process id, and
        // its files would count as uses.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& path, const std::string& text) {
        // The output stream does not create missing directories, so without this the write would
        // quietly produce no file.
        fs::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // scan.
        std::ofstream(root / path) << text;
    }
    bool Nowhere(SFXenums id) {
        const auto list = SoundsPlayedNowhere((root / "content").string(), (root / "src").string());
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    fs::path root;
};
}  // namespace

TEST_F(SoundUse, CodeNamesContentValuesAndCatalogueClipsPlayButCommentsAndTheCatalogueDoNot) {
    Write("src/flight/Dash.cpp", "void Go() { PlaySfx(SFXenums::Dash); }\n");
    Write("src/flight/Dash.txt", "SFXenums::HitObstacles\n");  // not code
    Write("content/data/sounds.yaml", R"(type: SoundsCatalog
Sources:
  - {name: Landing, sfxTag: Landing, Sources: [sfx/land]}
  - {name: Pickup, sfxTag: Pickup, Sources: [sfx/pick_1, sfx/pick_2]}
  - {name: JetpackOff, sfxTag: JetpackOff, Sources: [sfx/off]}
  - {name: UI_Click, sfxTag: UI_Click, Sources: [sfx/click]}
)");
    Write("content/templates/pad.yaml", "name: Pad  # plays UI_Click\nSFX_Trigger: {Effect: Landing}\n");
    // Pickup is named only by the catalogue. The timeline names sfx/pick_2, the second of its two
    // clips, and that path has to lead back to the identifier.
    Write("content/timelines/grab.yaml", "clips: [{start: 0, audio: sfx/pick_2, volume: 1}]\n");
    Write("content/templates/tint.yaml",
          "Sprite: {color: \"#ffffff\"} # Mushroom\nButton: {click: UI_Positive}\n");

    EXPECT_FALSE(Nowhere(SFXenums::Dash)) << "named by code";
    EXPECT_FALSE(Nowhere(SFXenums::Landing)) << "named by a template";
    EXPECT_FALSE(Nowhere(SFXenums::Pickup)) << "one of its clips plays in a timeline";
    EXPECT_FALSE(Nowhere(SFXenums::UI_Positive)) << "a quoted colour is no comment";
    EXPECT_TRUE(Nowhere(SFXenums::UI_Click)) << "a comment plays nothing";
    EXPECT_TRUE(Nowhere(SFXenums::JetpackOff)) << "the catalogue's own entry plays nothing";
    EXPECT_TRUE(Nowhere(SFXenums::HitObstacles)) << "only .cpp and .h files are code";
    // No file names none, yet it must stay off the list because it stands for no sound.
    EXPECT_FALSE(Nowhere(SFXenums::none));
}
