/*
 * Loads YAML term tables from text and from files, and checks lookup, error reports and resolving
 * through the current language. Nested maps become keys joined with slashes. The first two tests
 * use tables of their own, while the last one fills the shared TermTable::Current() that
 * LocalizedTerm reads.
 */
#include "platform/TermTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/LocalizedTerm.h"
#include "platform/Log.h"

namespace {
// Logging is quiet because the tests load faulty input on purpose. TearDown also clears the shared
// table, so a language loaded by one test cannot answer lookups in the next.
class TermTableTest : public testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override {
        Log::SetQuiet(false);
        TermTable::Current().Clear();
    }
};
}  // namespace

TEST_F(TermTableTest, ReadsFlatAndNestedKeys) {
    TermTable table;
    ASSERT_TRUE(table.LoadText(R"(
NoText: "..."
Stage01/Robot_S01_D01_I01: "Hello, [#little one#]!"
Stage01:
  Robot_S01_Name: Pim
  Deep:
    Key: 42
Empty:
)",
                               "en.yaml"));
    EXPECT_EQ(table.Find("NoText"), "...");
    EXPECT_EQ(table.Find("Stage01/Robot_S01_D01_I01"), "Hello, [#little one#]!");
    EXPECT_EQ(table.Find("Stage01/Robot_S01_Name"), "Pim");
    // Scalars are kept as text, so the number 42 comes back as a string.
    EXPECT_EQ(table.Find("Stage01/Deep/Key"), "42");
    // A key without a value is found and empty, unlike a missing key, which gives nullopt. A key
    // that holds a map, such as Stage01, is no entry itself, which leaves five.
    EXPECT_EQ(table.Find("Empty"), "");
    EXPECT_EQ(table.Find("Stage01"), std::nullopt);
    EXPECT_EQ(table.Find("Missing"), std::nullopt);
    EXPECT_EQ(table.Size(), 5u);
}

TEST_F(TermTableTest, MistakesAreReportedAndTheRestIsKept) {
    TermTable table;
    // False means that something was wrong, not that nothing was loaded: the entries around the
    // bad one stay usable.
    EXPECT_FALSE(table.LoadText("Good: yes\nBad: [a, b]\nAlso: fine\n", "en.yaml"));
    EXPECT_EQ(table.Find("Good"), "yes");
    EXPECT_EQ(table.Find("Also"), "fine");
    EXPECT_EQ(table.Find("Bad"), std::nullopt);
    ASSERT_EQ(table.Problems().size(), 1u);
    EXPECT_EQ(table.Problems()[0], "en.yaml:2: the text of 'Bad' must be a string, not a list");
    EXPECT_FALSE(table.LoadText("Key: {unclosed\n", "en.yaml"));
    EXPECT_FALSE(table.LoadText("- a list\n", "en.yaml"));
    EXPECT_FALSE(table.LoadFile("no-such-table.yaml"));
    // Loads that fail as a whole leave the earlier entries in place.
    EXPECT_EQ(table.Find("Good"), "yes");
}

TEST_F(TermTableTest, TermsResolveThroughTheCurrentLanguage) {
    const auto root = std::filesystem::temp_directory_path() / "quiverdale-terms-test";
    std::filesystem::create_directories(root / "text");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadLanguage reads it.
    std::ofstream(root / "text" / "en.yaml") << "Menu/Play: Fly!\n";
    ASSERT_TRUE(TermTable::LoadLanguage(root.string(), "en"));
    // The terms below must resolve from memory, as the files are gone by then.
    std::filesystem::remove_all(root);

    EXPECT_EQ(LocalizedTerm("Menu/Play").Resolve(), "Fly!");
    EXPECT_EQ(LocalizedTerm("Menu/Quit").Resolve(), std::nullopt) << "never the key itself";
    // Resolve() tells a missing term from an empty one, while Text() gives an empty string for a
    // missing term.
    EXPECT_EQ(LocalizedTerm("Menu/Quit").Text(), "");
    EXPECT_EQ(LocalizedTerm().Resolve(), std::nullopt);
    EXPECT_TRUE(LocalizedTerm().IsEmpty());
    EXPECT_EQ(LocalizedTerm("Menu/Play"), LocalizedTerm("Menu/Play"));
    EXPECT_NE(LocalizedTerm("Menu/Play"), LocalizedTerm("Menu/Quit"));
}
