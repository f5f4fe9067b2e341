/*
 * Runs the uses step on a small content tree in the temp folder and compares the files it writes,
 * byte for byte. The same tree is then edited and noted again, to show that only an atlas whose
 * uses changed gets a new file.
 */
#include "SpriteUses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next step reads it.
    std::ofstream(path) << text;
}

std::string Read(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

TEST(SpriteUses, NotesEachFilesSpritesPerAtlasAndRewritesOnlyOnChange) {
    // The process id keeps test runs at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("sprite-uses-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::path content = root / "content", out = root / "uses";
    // Expected from this file: quotes and a closing full stop are not part of a name, a bare
    // "caves/" names no sprite, and "nothing" is not a listed atlas.
    Write(content / "levels/cave.yaml",
          "# caves/landmarks/in-a-comment is not read\n"
          "Backdrop: {sprite: caves/backdrop/rock, color: \"#2a2244\"}\n"
          "Lamp: {sprite: \"caves/glow\"}  # and caves/after-a-comment neither\n"
          "Avatar: ui/portraits/wren\n"
          "Note: a line that ends on caves/spore.\n"
          "Other: {sprite: nothing/here, path: caves/}\n");
    // The same sprite twice in one file is noted once.
    Write(content / "rigs/lumo.yaml", "parts: [caves/glow, caves/glow]\n");
    Write(content / "art/caves/atlas.yaml", "# the art's own settings: caves/never\n");

    WriteSpriteUses(content.string(), {"caves", "ui", "empty"}, out.string());
    EXPECT_EQ(Read(out / "caves.uses"),
              "levels/cave.yaml: backdrop/rock glow spore\n"
              "rigs/lumo.yaml: glow\n");
    EXPECT_EQ(Read(out / "ui.uses"), "levels/cave.yaml: portraits/wren\n");
    EXPECT_EQ(Read(out / "empty.uses"), "");
    std::vector<std::vector<std::string>> groups = ReadSpriteUses((out / "caves.uses").string());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], (std::vector<std::string>{"backdrop/rock", "glow", "spore"}));
    EXPECT_TRUE(ReadSpriteUses("").empty());

    // Unchanged uses leave the file as it was, so its atlas is not packed again.
    auto before = fs::last_write_time(out / "caves.uses");
    // Set back an hour so that a rewrite would show even where file times are coarse.
    fs::last_write_time(out / "caves.uses", before - std::chrono::hours(1));
    before = fs::last_write_time(out / "caves.uses");
    // Names the same three caves sprites but another portrait, so caves.uses must keep its time
    // while ui.uses must change.
    Write(content / "levels/cave.yaml",
          "Avatar: ui/portraits/tess\nBackdrop: caves/backdrop/rock\nA: caves/glow\nB: caves/spore\n");
    WriteSpriteUses(content.string(), {"caves", "ui", "empty"}, out.string());
    EXPECT_EQ(fs::last_write_time(out / "caves.uses"), before);
    EXPECT_EQ(Read(out / "ui.uses"), "levels/cave.yaml: portraits/tess\n");
    fs::remove_all(root);
}
