// A robot's lines come from its key stem: numbered terms per kind of line, a fallback instruction, a
// name; and a list gives its next line in sequence, shuffled or at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/ContentCheck.h"
#include "quests/dialogue/DialogueFixture.h"

namespace {
// Adds nothing to the fixture but a suite name; every test opens a level with its own terms.
class DialogueTerms : public DialogueFixture {};

// Reduces terms to their keys, so a comparison covers which terms were found and in what order,
// whatever their texts say.
std::vector<std::string> Keys(const std::vector<LocalizedTerm>& terms) {
    std::vector<std::string> keys;
    for (const LocalizedTerm& t : terms) keys.push_back(t.key);
    return keys;
}
}  // namespace

TEST_F(DialogueTerms, StepsTakeTheirNumberedTermsUpToTheFirstGapAndFallBackToNoText) {
    OpenLevel(R"(NoText: Ben/Silent
Ben/Silent: "..."
Ben/Name: Ben the Builder
Ben/D01_I01: one
Ben/D01_I02: two
Ben/D01_I04: four, after a gap
Ben/D01_P01: thanks
Ben/D01_B01: ""
Ben/D10_I01: tenth step
)",
              "DContent: [{Type: Conversation}, {Type: Quest}, {}, {}, {}, {}, {}, {}, {}, {Type: Resolve}]");
    const DialogueContent& first = ben->DContent[0];
    // I03 is missing, so the search stops after I02 and never reaches I04, although that key has a
    // text.
    EXPECT_EQ(Keys(first.InstructionTerm), (std::vector<std::string>{"Ben/D01_I01", "Ben/D01_I02"}));
    EXPECT_EQ(Keys(first.FBPositiveTerms), (std::vector<std::string>{"Ben/D01_P01"}));
    EXPECT_TRUE(first.FBBoredTerms.empty()) << "an empty text ends the list";
    // The fallback is for instructions only: a step without negative lines keeps an empty list
    // instead of taking the NoText term.
    EXPECT_TRUE(first.FBNegativeTerms.empty());
    // A step without lines of its own says the text that NoText names.
    EXPECT_EQ(Keys(ben->DContent[1].InstructionTerm), (std::vector<std::string>{"Ben/Silent"}));
    // Stems count from one, so index 9 reads D10.
    EXPECT_EQ(Keys(ben->DContent[9].InstructionTerm), (std::vector<std::string>{"Ben/D10_I01"}));
    EXPECT_EQ(first.Name(), "Ben the Builder");
}

TEST_F(DialogueTerms, AMissingNameKeyUsesTheRobotsOwnName) {
    OpenLevel("Ben: Old Ben\nBen/D01_I01: hello\n");
    // Without a Ben/Name term the key falls back to the bare stem, whose text then serves as the
    // name.
    EXPECT_EQ(ben->DContent[0]._localizedName.key, "Ben");
    EXPECT_EQ(ben->DContent[0].Name(), "Old Ben");
}

TEST_F(DialogueTerms, TheHundredthStepStemHasThreeDigits) {
    std::string steps = "DContent: [";
    // Builds a list of 100 empty steps; the comma goes before every entry except the first.
    for (int i = 0; i < 100; ++i) steps += i ? ", {}" : "{}";
    OpenLevel("Ben/D100_I01: the last word\nBen/D09_I01: ninth\n", steps + "]");
    EXPECT_EQ(Keys(ben->DContent[99].InstructionTerm), (std::vector<std::string>{"Ben/D100_I01"}));
    // Numbers below ten are padded to two digits, so index 8 reads D09 even in a list that reaches
    // D100.
    EXPECT_EQ(Keys(ben->DContent[8].InstructionTerm), (std::vector<std::string>{"Ben/D09_I01"}));
}

TEST_F(DialogueTerms, ListsGiveTheirLinesInTheirOrder) {
    OpenLevel("Ben/D01_I01: hi\n");
    const std::vector<LocalizedTerm> three{LocalizedTerm("a"), LocalizedTerm("b"), LocalizedTerm("c")};
    // `sent` is the history handed to every pick. It carries the position from call to call, so it
    // has to be cleared before another order is tried.
    std::vector<int> sent, picks;
    for (int i = 0; i < 6; ++i)
        picks.push_back(DialogueListener::PickDialogue(three, sent, DialogueOrderType::Sequential));
    EXPECT_EQ(picks, (std::vector<int>{0, 1, 2, 0, 1, 2}));

    // Repeated 20 times because one shuffle could come out right by luck.
    for (int round = 0; round < 20; ++round) {
        sent.clear();
        std::vector<int> cycle;
        for (int i = 0; i < 3; ++i)
            cycle.push_back(DialogueListener::PickDialogue(three, sent, DialogueOrderType::Random));
        // Sorting removes the shuffled order: 2, 0, 1 and 1, 2, 0 both become 0, 1, 2, while a
        // repeated or skipped line would still show.
        std::sort(cycle.begin(), cycle.end());
        EXPECT_EQ(cycle, (std::vector<int>{0, 1, 2})) << "a shuffled cycle says every line once";
        EXPECT_EQ(DialogueListener::PickDialogue(three, sent, DialogueOrderType::Random), 0)
            << "a new cycle starts with the first line";
    }

    sent.clear();
    for (int i = 0; i < 10; ++i) {
        // Any line may follow any other here, so only the range of the index can be checked.
        const int pick = DialogueListener::PickDialogue(three, sent, DialogueOrderType::RandomRepeat);
        EXPECT_TRUE(pick >= 0 && pick < 3);
    }
    EXPECT_EQ(sent.size(), 10u) << "repeats are recorded too";
}

TEST_F(DialogueTerms, TheContentCheckReportsStepsWithoutLinesAndSpeakersWithoutNames) {
    OpenLevel("NoText: Ben/Silent\nBen/Silent: \"...\"\nBen/D01_I01: hello\nBen/D02_P01: thanks\n",
              "DContent: [{Type: Conversation}, {Type: Quest}, {Type: Resolve}]");
    const std::vector<std::string> problems = ContentCheck::Run();
    Log::SetQuiet(false);
    std::vector<std::string> dialogue;
    // Keeps only the problems of the dialogue listener, so whatever else the check reports about
    // this small level does not matter.
    std::copy_if(problems.begin(), problems.end(), std::back_inserter(dialogue),
                 [](const std::string& p) { return p.find(":DialogueListener in ") != std::string::npos; });
    // The whole list is compared, so the order counts and an extra report fails too. Step 2 is
    // listed although it has a thanks line, and the NoText fallback does not excuse steps 2 and 3:
    // only a first instruction of their own would.
    EXPECT_EQ(
        dialogue,
        (std::vector<std::string>{
            "/Ben:DialogueListener in Test: the speaker has no name: neither 'Ben/Name' nor 'Ben' has a text",
            "/Ben:DialogueListener in Test: step 2 has no line of its own: 'Ben/D02_I01' has no text",
            "/Ben:DialogueListener in Test: step 3 has no line of its own: 'Ben/D03_I01' has no text"}));
}
