// Hostile content files: each is refused with a ContentError at its place instead of exhausting the
// stack or the memory. Aliases that stay small keep working.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DataNode.h"
#include "platform/ParsedFiles.h"

namespace {
// Nine lists of nine repeated eight times over: a few hundred bytes that expand into 43 million nodes.
std::string AliasBomb() {
    std::string text = "a: &a [x, x, x, x, x, x, x, x, x]\n";
    for (char name = 'b'; name <= 'h'; ++name) {
        const char before = static_cast<char>(name - 1);
        text += std::string(1, name) + ": &" + name + " [";
        for (int i = 0; i < 9; ++i) text += std::string(i ? ", *" : "*") + before;
        text += "]\n";
    }
    return text;
}
}  // namespace

TEST(DataNode, FilesThatWouldExpandWithoutEndAreRefused) {
    const std::pair<const char*, std::string> files[] = {
        {"an alias inside its own anchor", "a: &a [*a]\n"},
        {"a map that holds itself", "objects:\n  - &o {name: loop, children: [*o]}\n"},
        {"aliases of aliases", AliasBomb()},
    };
    for (const auto& [what, text] : files) {
        SCOPED_TRACE(what);
        try {
            DataNode::Parse(text, "levels/bad.yaml");
            ADD_FAILURE() << "was read";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("levels/bad.yaml:", 0), 0u) << e.what();
        }
    }
}

TEST(DataNode, AnAliasRepeatedAFewTimesStillReads) {
    DataNode node = DataNode::Parse("size: &s [2, 3]\nfirst: *s\nsecond: *s\n", "templates/t.yaml");
    ASSERT_TRUE(node.Find("second"));
    EXPECT_EQ(node.Find("second")->ToText(), "[2, 3]");
    EXPECT_EQ(node.Find("first")->ToText(), node.Find("size")->ToText());
}

// A kept parse is given again only for the same text under the same name: a file written since, even
// to the same size, is read anew, and a broken one is still refused.
TEST(DataNode, AKeptParseFollowsItsFile) {
    const std::string path = (std::filesystem::path(testing::TempDir()) / "kept-parse.yaml").string();
    auto write = [&](const char* text) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; };
    ParsedFiles::Keep(true);
    write("a: 1\n");
    EXPECT_EQ(DataNode::ParseFile(path, "one.yaml").Find("a")->Text(), "1");
    write("a: 2\n");
    EXPECT_EQ(DataNode::ParseFile(path, "one.yaml").Find("a")->Text(), "2");
    DataNode again = DataNode::ParseFile(path, "one.yaml");
    EXPECT_EQ(again.Find("a")->Text(), "2");
    EXPECT_EQ(again.Find("a")->Where(), "one.yaml:1");
    EXPECT_EQ(DataNode::ParseFile(path, "two.yaml").Find("a")->Where(), "two.yaml:1");
    write("a: [1\n");
    EXPECT_THROW(DataNode::ParseFile(path, "one.yaml"), ContentError);
    ParsedFiles::Keep(false);
    std::filesystem::remove(path);
}
