// Hostile content files: each is refused with a ContentError at its place instead of exhausting the
// stack or the memory. Aliases that stay small keep working.
#include <gtest/gtest.h>

#include <string>

#include "platform/DataNode.h"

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
