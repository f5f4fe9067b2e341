// The dialogue service admits, rewrites, queues and shows lines, holds the pip for a line that asks
// for it and gives it back exactly once, and keeps the bubble on screen.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "quests/dialogue/DialogueFixture.h"

namespace {
using States = FlightControlled::Flight_States;

// Shared setup for the tests below. Its level is opened by each test rather than in a set-up step,
// so the tests that loop over cases can drop the app and open a new one for every case.
class Manager : public DialogueFixture {
protected:
    void Open() {
        OpenLevel(R"(Ben/Hello: "Hello there!"
Ben/Cog: "[#My cog#] is [!lost!]: [-meadow/cog-] and [random], [random]"
Ben/Thanks: "Thank you!"
Ben/Grumble: "Hmph."
Ben/Empty: ""
Mel/Hi: "I am Mel."
)");
    }
};
}  // namespace

TEST_F(Manager, MarkupBecomesRichTextWithOneItemPictureForEveryRandom) {
    Open();
    // The line goes straight through the rewriting step here, without being admitted or shown, so
    // the result depends on the term's text and the item list alone.
    DialogueContentElement line = dialogue->ProcessDialogue(Line("Ben/Cog", TextType::Instruction));
    EXPECT_EQ(
        line._Text,
        "<color=#e59a3c>My cog</color> is <b>lost</b>: <sprite name=\"meadow/cog\"> and [random], [random]"
        " <size=1%> \xc3\xa1</size>")
        << "with no items in the level [random] stays as typed";

    dialogue->StageQuestSpriteNames = {"meadow/cog", "meadow/flower", "meadow/balloon"};
    // Ten passes, because the picked item may differ from one to the next; the check below holds
    // for whichever of the three comes up.
    for (int i = 0; i < 10; ++i) {
        const std::string text = dialogue->ProcessDialogue(Line("Ben/Cog", TextType::Instruction))._Text;
        // The 4 skips "and ", so `first` stands on the '<' of the picture tag and `picture`
        // becomes the whole tag, up to and including its '>'.
        const size_t first = text.find("and <sprite name=\"") + 4;
        const size_t end = text.find('>', first);
        ASSERT_NE(end, std::string::npos) << text;
        const std::string picture = text.substr(first, end - first + 1);
        // The second [random] follows a comma in the term, so finding ", " plus the first tag
        // proves that both places got the same picture.
        EXPECT_NE(text.find(", " + picture), std::string::npos) << "the same item every time: " << text;
    }
    // An empty text stays empty: not even the closing size tag is added to it.
    EXPECT_TRUE(dialogue->ProcessDialogue(Line("Ben/Empty", TextType::Instruction))._Text.empty());
}

TEST_F(Manager, LinesAreDroppedWhenTooFarDuplicatedOrOfTheShowingKind) {
    Open();
    pip->flightState = States::flight;
    dialogue->AddContentElement(Line("Ben/Hello", TextType::Instruction));
    ASSERT_TRUE(bubble->ShowingText);
    // Put into the queue directly, past the admission rules, so the checks below start from
    // exactly one waiting line.
    dialogue->dialogueQue.push_back(Line("Ben/Grumble", TextType::Bored));

    // Negative is neither the showing kind (Instruction) nor the queued one (Bored), which leaves
    // the repeated term as the reason for the drop.
    dialogue->AddContentElement(Line("Ben/Grumble", TextType::Negative));
    EXPECT_EQ(dialogue->dialogueQue.size(), 1u) << "the term is queued already";
    // Here the term is new and only the kind matches the showing line.
    dialogue->AddContentElement(Line("Ben/Cog", TextType::Instruction));
    EXPECT_EQ(dialogue->dialogueQue.size(), 1u) << "the same kind as the showing line, with others waiting";

    // The lines are spoken at x = 10, so x = 79 is 69 units away. The term and the kind added next
    // are both new, leaving distance alone to refuse the line. The one already waiting stays in
    // the queue.
    pip->SetPosition({10 + 69, 0, 0});
    dialogue->AddContentElement(Line("Ben/Thanks", TextType::Bored));
    EXPECT_EQ(dialogue->dialogueQue.size(), 1u) << "69 units from the head line";
    EXPECT_FALSE(bubble->ShowingText) << "and the open panels close";
}

TEST_F(Manager, AStandingPipReadsTheScreenPanelAndAFlyingOneTheBubble) {
    struct Case {
        States state;
        bool toScreen;
    };
    for (Case c : {Case{States::Landed, true}, Case{States::wait, true}, Case{States::flight, false}}) {
        Open();
        pip->flightState = c.state;
        dialogue->AddContentElement(Line("Ben/Hello", TextType::Instruction));
        EXPECT_EQ(screen->ShowingText, c.toScreen) << int(c.state);
        EXPECT_EQ(bubble->ShowingText, !c.toScreen) << int(c.state);
        EXPECT_EQ(dialogue->_TargetPanel.Get(), c.toScreen ? screen : bubble);
        EXPECT_EQ(dialogue->_activeString.key, "Ben/Hello");
        // Ends this case's app, so the next state starts with closed panels and no active line.
        app.reset();
    }
}

TEST_F(Manager, ASecondRobotCutsInUnlessTheFirstIsSayingThanks) {
    struct Case {
        TextType first;
        bool cutIn;
    };
    for (Case c : {Case{TextType::Instruction, true}, Case{TextType::Positive, false}}) {
        Open();
        pip->flightState = States::Landed;
        dialogue->AddContentElement(
            Line(c.first == TextType::Positive ? "Ben/Thanks" : "Ben/Hello", c.first));
        ASSERT_TRUE(screen->ShowingText);
        // Bored differs from both first kinds, so the rule against repeating the showing kind
        // plays no part; the outcome turns on what the first robot is saying.
        dialogue->AddContentElement(Line("Mel/Hi", TextType::Bored, {10, 0, 0}, "Mel"));
        Run(0.1);
        EXPECT_EQ(dialogue->_lastName, c.cutIn ? "Mel" : "Ben");
        app.reset();
    }
}

TEST_F(Manager, AHeldPipIsGivenBackOnceSoALaterKillLeavesItsFlightAlone) {
    Open();
    pip->flightState = States::wait;
    pip->WallHit = true;  // it stands on something, so it does not take off by itself
    DialogueContentElement held = Line("Ben/Hello", TextType::Instruction);
    held.disableCharacterMovement = true;
    held.talkSpeed = 0.1f;
    held.textVisibleTime = 1;
    dialogue->AddContentElement(held);
    // The hold takes effect within the call that adds the line; no frame has run yet.
    EXPECT_EQ(pip->flightState, States::DisabledAndKinematic);
    // The line has to outlast these 1.2 s and be over after one more second. Changing the talk
    // speed or the visible time above can break either check.
    Run(1.2);
    ASSERT_TRUE(screen->ShowingText);
    EXPECT_NEAR(glm::distance(pip->Position(), Vec3(10, 18, 0)), 0, 1e-3) << "pulled beside the speaker";
    Run(1);
    ASSERT_FALSE(screen->ShowingText);
    EXPECT_EQ(pip->flightState, States::wait) << "the line over, the pip has its state back";

    // Flight differs from the remembered `wait`, so a second give-back would show up as a changed
    // state. Both the kill and the reset are tried.
    pip->SetFlightState(States::flight);
    dialogue->KillDialogue();
    dialogue->ResetDialogueManager();
    EXPECT_EQ(pip->flightState, States::flight) << "a stale state is never given back again";

    // A kill while the pip is held gives it back, once.
    pip->flightState = States::wait;
    dialogue->AddContentElement(held);
    ASSERT_EQ(pip->flightState, States::DisabledAndKinematic);
    // No time has run since the line was added, so the state can only come back through the kill,
    // not through the line ending.
    dialogue->KillDialogue();
    EXPECT_EQ(pip->flightState, States::wait);
    pip->SetFlightState(States::flight);
    dialogue->KillDialogue();
    EXPECT_EQ(pip->flightState, States::flight);
}

TEST_F(Manager, TheBubbleStaysOnScreenAndItsTailReachesTowardsTheSpeaker) {
    Open();
    Camera* camera = Camera::Main();
    struct Case {
        Vec3 line, pip;
    };
    // Relative to the placed point the box spans x from -20 to 20 and y from -2 to 13.
    const Rect box{-20, -2, 40, 15};  // a bubble that hangs above the point it is placed at
    // The midpoints are (5, 5), (180, 0), (-275, -175) and (0, 275): one near the origin and three
    // far out in different directions.
    for (Case c : {Case{{0, 0, 0}, {10, 10, 0}}, Case{{200, 0, 0}, {160, 0, 0}},
                   Case{{-300, -200, 0}, {-250, -150, 0}}, Case{{0, 300, 0}, {0, 250, 0}}}) {
        const Vec3 mid = (c.line + c.pip) * 0.5f;
        const Vec3 placed = DialogueManager::BubblePosition(c.line, c.pip, nullptr, box);
        EXPECT_EQ(placed, mid) << "no camera: halfway";
        ASSERT_NE(camera, nullptr);
        const Vec3 kept = DialogueManager::BubblePosition(c.line, c.pip, camera, box);
        // The lower left and upper right corners are enough: with both inside the 0 to 1 viewport,
        // the whole upright box is inside.
        for (Vec3 corner :
             {kept + Vec3(box.x, box.y, 0), kept + Vec3(box.x + box.width, box.y + box.height, 0)}) {
            const Vec3 v = camera->WorldToViewportPoint(corner);
            EXPECT_GE(v.x, 0) << kept.x;
            EXPECT_LE(v.x, 1) << kept.x;
            EXPECT_GE(v.y, 0) << kept.y;
            EXPECT_LE(v.y, 1) << kept.y;
        }
        const Vec3 inside = camera->WorldToViewportPoint(mid);
        // Keeping the bubble on screen must not shift it needlessly. The check is limited to the
        // middle of the view, where the box has room on every side.
        if (inside.x > 0.3f && inside.x < 0.7f && inside.y > 0.3f && inside.y < 0.7f) {
            EXPECT_NEAR(glm::distance(kept, mid), 0, 1e-3) << "a bubble well inside the view stays halfway";
        }
    }

    Vec3 tail[5];
    const Vec3 corner{0, 0, 0}, point{10, -28, 0};  // the talk point is 28 above the line's point: (10, 0)
    DialogueManager::TailPoints(corner, point, tail);
    EXPECT_EQ(tail[0], corner);
    // From (0, 0) towards (10, 0), 60% is (6, 0), so the tail stops short of the speaker.
    EXPECT_NEAR(glm::distance(tail[4], Vec3(6, 0, 0)), 0, 1e-4) << "60% of the way to the talk point";
    // Both ends lie at y = 0, so these two values pin the sag: 3 units down at the middle point
    // and 2 at the one before it.
    EXPECT_NEAR(tail[2].y, -3, 1e-4);
    EXPECT_NEAR(tail[1].y, -2, 1e-4);
}
