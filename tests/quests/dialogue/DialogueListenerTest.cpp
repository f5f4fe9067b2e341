// A talking robot decides what to say from its step and whether the pip stands beside it, and moves
// on through its steps.
#include <gtest/gtest.h>

#include "quests/Pip_QuestController.h"
#include "quests/Quest_Conditions.h"
#include "quests/dialogue/DialogueFixture.h"

namespace {
using States = FlightControlled::Flight_States;

// Tests the decisions of one robot without flying: the pip's state and place are set directly, and
// a decision is asked for by hand.
class Listener : public DialogueFixture {
protected:
    // `steps` replaces the robot's entries, so a test that passes its own must list the steps
    // again. The terms cover two steps, with two bored lines in the first so that their order and
    // limit can be seen.
    void Open(const std::string& steps = "DContent: [{Type: Conversation}, {Type: Conversation}]") {
        OpenLevel(R"(Ben/D01_I01: "Hello up there!"
Ben/D01_P01: "Oh, you landed. Lovely."
Ben/D01_B01: "Still flying about?"
Ben/D01_B02: "Do come down."
Ben/D01_N01: "Off you go, then."
Ben/D02_I01: "Now the second thing."
)",
                  steps);
        ben->InitAllContent();
        // Set by hand, so that the pip needn't fly up to the robot first.
        ben->IsTriggered = true;
    }
    // Raises the change flag first, so that the robot has a reason to decide anew on each call.
    void Decide() {
        ben->_dialogStateChanged = true;
        ben->CheckConditions();
    }
    /// One decision; the term of the line it put on screen ("" for none), which is then cleared away.
    std::string Say() {
        // The order matters: the term and the line are copied out before the service is cleared.
        // The clearing is needed because a term that is still showing isn't sent again, which
        // would spoil the next call.
        Decide();
        std::string said = dialogue->_activeString.key;
        said_ = dialogue->_activeDialogueElement;
        dialogue->ResetDialogueManager();
        dialogue->_activeString = {};
        dialogue->_activeDialogueElement = {};
        return said;
    }
    // The whole line that Say took down last, for checks of its voice and its place.
    DialogueContentElement said_;
};
}  // namespace

TEST_F(Listener, ThePipCountsAsLandedByStepKindStateAndDistance) {
    struct Case {
        Devent kind;
        // `wasLanded` is what the robot believed before the check and `landed` what it must
        // believe after it.
        bool wasLanded;
        States state;
        Vec3 pip;
        bool landed;
    };
    // The talk point stands at (24, 30); the landing distance is 10.
    const Case cases[] = {
        {Devent::Conversation, false, States::Landed, {24, 22, 0}, true},
        {Devent::Conversation, false, States::wait, {24, 21, 0}, true},
        {Devent::Conversation, false, States::Landed, {24, 19, 0}, false},  // too far
        {Devent::Conversation, false, States::flight, {24, 30, 0}, false},
        {Devent::Quest, true, States::flight, {24, 30, 0}, false},
        {Devent::Quest, true, States::DisabledAndKinematic, {24, 0, 0}, true},  // only flight ends it
        {Devent::Resolve, false, States::Landed, {24, 30, 0}, false},           // never lands a pip
        {Devent::Resolve, true, States::Landed, {24, 30, 0}, true},
        {Devent::Resolve, true, States::Landed, {24, 10, 0}, false},
        {Devent::Custom, true, States::DisabledAndKinematic, {24, 30, 0}, false},
    };
    // One level serves all the cases, so each case sets every input again.
    Open();
    for (const Case& c : cases) {
        ben->DContent[0].Type = c.kind;
        ben->_isCharacterLanded = c.wasLanded;
        // Cleared before the check, so that the flag afterwards tells of this case alone: it must
        // be raised exactly when the belief changes.
        ben->_dialogStateChanged = false;
        pip->flightState = c.state;
        pip->SetPosition(c.pip);
        ben->CheckIfCharacterLanded();
        EXPECT_EQ(ben->_isCharacterLanded, c.landed)
            << int(c.kind) << " state " << int(c.state) << " at y " << c.pip.y;
        EXPECT_EQ(ben->_dialogStateChanged, c.landed != c.wasLanded);
    }
}

TEST_F(Listener, AFlyingPipHearsOneInstructionThenBoredLinesThatCountAgainstTheLimit) {
    // Sequential order makes the bored lines predictable: B01, then B02.
    Open(
        "DContent: [{Type: Conversation, MaxTriggerTimes: 2, _DialogueOrderType: Sequential}, {Type: "
        "Conversation}]");
    pip->flightState = States::flight;
    pip->SetPosition({24, 10, 0});
    // Each Say moves the robot on, so these calls can't be swapped. The instruction comes first
    // and leaves the count at 0; the two bored lines bring it to 2, the limit, and the fourth call
    // stays silent.
    EXPECT_EQ(Say(), "Ben/D01_I01");
    EXPECT_EQ(ben->DContent[0].timesTriggered, 0) << "the instruction is not a trigger";
    EXPECT_EQ(said_.SFX, SFXenums::Voice_Robot_Story);
    EXPECT_EQ(Say(), "Ben/D01_B01");
    EXPECT_EQ(said_.SFX, SFXenums::Voice_Robot_Doubt);
    EXPECT_EQ(Say(), "Ben/D01_B02");
    EXPECT_EQ(Say(), "") << "the limit of two bored lines is reached";
    EXPECT_EQ(ben->DContent[0].timesTriggered, 2);
    EXPECT_EQ(ben->DCurrent, 0);
}

TEST_F(Listener, ALandedPipGetsThePositiveLineAndTheNextStepAtOnce) {
    Open();
    pip->flightState = States::Landed;
    // 6 below the talk point, within the landing distance of 10.
    pip->SetPosition({24, 24, 0});
    ben->AdditionalInstuction = 1;  // the greeting was said on the way in
    // Decide and not Say, since Say would clear away the line that the checks below look at.
    Decide();
    // The step moves on within the same decision, yet the line on screen is still the positive one
    // of the first step.
    EXPECT_EQ(ben->DCurrent, 1);
    EXPECT_TRUE(screen->ShowingText) << "a standing pip reads the screen panel";
    EXPECT_EQ(dialogue->_activeDialogueElement._LocalizedString.key, "Ben/D01_P01");
    EXPECT_TRUE(dialogue->_activeDialogueElement.prio);
    EXPECT_EQ(dialogue->_activeDialogueElement.SFX, SFXenums::Voice_Robot_Please);
}

TEST_F(Listener, TheLastStepIsNeverLeft) {
    Open();
    // With two steps the first call goes from 0 to 1, and the other two must neither run past the
    // end of the list nor go back to the start.
    ben->IncreaseDialogProgress();
    ben->IncreaseDialogProgress();
    ben->IncreaseDialogProgress();
    EXPECT_EQ(ben->DCurrent, 1);
    EXPECT_EQ(ben->AdditionalInstuction, 0);
}

TEST_F(Listener, LinesCarryTheSpeakersColourPointAndVoice) {
    Open("_Color: \"#e59a3c\", IsEddy: true, DContent: [{Type: Conversation}, {Type: Conversation}]");
    pip->flightState = States::flight;
    pip->SetPosition({24, 10, 0});
    // The checks below read the line Say took down, so they mean nothing unless this term was
    // sent.
    ASSERT_EQ(Say(), "Ben/D01_I01");
    const DialogueContentElement& line = said_;
    EXPECT_EQ(ben->Colortag, "<color=#e59a3c>");
    EXPECT_EQ(line.SFX, SFXenums::Voice_Eddy_Long) << "Eddy speaks every line in his own voice";
    EXPECT_EQ(ben->DContent[0].SFX, SFXenums::Voice_Robot_Story) << "the step keeps the ordinary voice";
    // Halfway between the talk point and the robot, under the talk point.
    EXPECT_EQ(line.dposition, Vec3(22, 2, 0));
}

TEST_F(Listener, AShowingTermIsNotSentAgainButStillCountsAsSaid) {
    Open("DContent: [{Type: Conversation, _DialogueOrderType: Sequential}, {Type: Conversation}]");
    // Makes the term look as if it were on screen already, without showing a panel.
    dialogue->_activeString = LocalizedTerm("Ben/D01_I01");
    ben->SendDialogue(ben->DContent[0], TextType::Instruction);
    EXPECT_FALSE(bubble->ShowingText || screen->ShowingText);
    // The term is still noted as sent; otherwise the sequence would offer the same term again the
    // next time.
    EXPECT_EQ(ben->DContent[0]._DialogueTerms_Instruction_Sent.size(), 1u);
}

TEST_F(Listener, ANegativeLineWaitsBehindNoInstruction) {
    Open();
    pip->flightState = States::flight;
    pip->SetPosition({24, 10, 0});
    // An instruction of another step is already waiting. The negative line must be dropped, not
    // put behind it, so the queue keeps its length of one.
    dialogue->dialogueQue.push_back(Line("Ben/D02_I01", TextType::Instruction));
    ben->SendDialogue(ben->DContent[0], TextType::Negative);
    EXPECT_EQ(dialogue->dialogueQue.size(), 1u);
}

namespace {
// A robot with a quest of its own: the conditions sit on the robot, and the controller that holds
// the score is a separate object. The middle step has three instruction lines, for nothing, a part
// and everything brought.
class QuestGiver : public DialogueFixture {
protected:
    void Open() {
        OpenLevel(R"(Ben/D01_I01: "Bring my cogs?"
Ben/D01_P01: "Thanks! % to go."
Ben/D02_I01: "None?"
Ben/D02_I02: "Some!"
Ben/D02_I03: "All!"
Ben/D03_I01: "Bye."
)",
                  "DContent: [{Type: Conversation}, {Type: Quest}, {Type: Resolve}]",
                  "    Quest_Conditions: {}\n"
                  "  - {name: Quests, Pip_QuestController: {activeQuestType: Pickup}}\n"
                  "  - {name: Run, GameManager: {}}\n");
        quests = Get<Pip_QuestController>("Quests");
        ben->InitAllContent();
        ben->IsTriggered = true;
        // The pip flies 20 away from the talk point, so a change of step in these tests doesn't
        // come from a landing.
        pip->flightState = FlightControlled::Flight_States::flight;
        pip->SetPosition({24, 10, 0});
    }
    Pip_QuestController* quests = nullptr;
};
}  // namespace

TEST_F(QuestGiver, AnOpenQuestTakesTheRobotToItsQuestStepFromAnyStep) {
    Open();
    // Without its quest the robot would have no reason to change step, and the checks below would
    // fail for the wrong reason.
    ASSERT_NE(ben->_Quests.Get(), nullptr);
    ben->_dialogStateChanged = true;
    ben->CheckConditions();
    EXPECT_EQ(ben->DCurrent, 1) << "from the greeting straight to the Quest step";
    // Set past the Quest step by hand, to show that the move also goes backwards.
    ben->DCurrent = 2;
    ben->_dialogStateChanged = true;
    ben->CheckConditions();
    EXPECT_EQ(ben->DCurrent, 1) << "back from the last step to the Quest step";
}

TEST_F(QuestGiver, TheLastStepSaysHowTheQuestWentInTheChatterVoice) {
    struct Case {
        float score;
        const char* line;
    };
    // The target is 3: a score of 0 gives the first line, 1.5 the second and 3 the third. A score
    // above the target, 4, counts as everything too and must not look for a fourth line.
    for (Case c : {Case{0, "Ben/D02_I01"}, Case{1.5f, "Ben/D02_I02"}, Case{3, "Ben/D02_I03"},
                   Case{4, "Ben/D02_I03"}}) {
        Open();
        quests->questScore = c.score;
        quests->targetScore = 3;
        // The choice by score belongs to the last step, so the Quest step has to be made the last
        // one.
        ben->DContent.pop_back();  // the Resolve step is now the last one
        ben->DCurrent = 1;
        // Sent directly, so that no decision about steps or landing comes between the score and
        // the line.
        ben->SendDialogue(ben->DContent[1], TextType::Instruction);
        EXPECT_EQ(dialogue->_activeString.key, c.line) << c.score;
        EXPECT_EQ(dialogue->_activeDialogueElement.SFX, SFXenums::Voice_Robot_Chatter);
        // Each case gets a level of its own, so no line shown or noted as sent in one case can
        // affect the next.
        app.reset();
    }
}

TEST_F(QuestGiver, PercentShowsTheItemsStillOwedAndTheLineEndsWithItsTinyWord) {
    Open();
    // Three items in all and none delivered leave three owed, which is the number put in place of
    // the percent sign.
    ben->_Quests->QuestItemTotal = 3;
    DialogueContentElement line = Line("Ben/D01_P01", TextType::Positive);
    line.SetQuest(ben->_Quests.Get());
    // The closing word is the two UTF-8 bytes of a single accented letter, set at a size of one
    // percent. The colour tag that Line puts on the line isn't part of this text.
    EXPECT_EQ(dialogue->ProcessDialogue(line)._Text, "Thanks! 3 to go. <size=1%> \xc3\xa1</size>");
    // The same line is used again without its quest, so the missing quest is all that can change
    // the result. The tiny word is added in both cases.
    line.SetQuest(nullptr);
    EXPECT_EQ(dialogue->ProcessDialogue(line)._Text, "Thanks! % to go. <size=1%> \xc3\xa1</size>")
        << "a robot that owes nothing leaves % as typed";
}
