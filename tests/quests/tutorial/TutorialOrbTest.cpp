// The orbs: what meets each objective, the held-touch threshold, the timed give-up and the second step.
#include "flight/pickups/PickupBackpack.h"
#include "platform/RichTextLabel.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/tutorial/TutorialFixture.h"
#include "quests/tutorial/TutorialOrb.h"

namespace {
using FS = FlightControlled::Flight_States;
using Kind = TutorialOrb::TutorialType;

class TutorialOrbTest : public TutorialScene {
protected:
    void SetUp() override {
        TutorialScene::SetUp();
        Open(R"(  - name: Orb
    at: [300, 0]
    TutorialOrb: {PlayAudio: false, CompleteText: Well flown!, CompleteText_Step2: Second!, EnabledText: Go}
    children:
      - {name: Label, RichTextLabel: {}}
      - {name: Picture, SpriteRenderer: {}}
  - {name: Paper, at: [500, 0], Pickup_QuestItem: {}}
  - {name: HubPip, active: false, at: [-18, -30], FlightControlled: {}}
)");
        orb = &Get<TutorialOrb>("Orb");
        pack = Pip().Object().AddComponent<PickupBackpack>();
        Pip().pickupBackpack = pack;
        Frames(1);
    }
    /// Holds a key for `seconds` (whole frames of 0.02 s) and reports whether the orb's step was met.
    bool Hold(Key key, float seconds) {
        Press(key, true);
        Frames(static_cast<int>(seconds / 0.02f + 0.5f));
        bool met = orb->HasBeenCompleted;
        Press(key, false);
        Frames(1);
        return met;
    }
    TutorialOrb* orb = nullptr;
    PickupBackpack* pack = nullptr;
};

TEST_F(TutorialOrbTest, MovementObjectivesWantATouchHeldLongerThanAQuarterSecond) {
    struct Case {
        Kind kind;
        Vec2 facing;
        FS state;
        Key key;
        float held;
        bool met;
    };
    const Case cases[] = {
        {Kind::MoveRight, {1, 0}, FS::flight, Key::Right, 0.5f, true},
        {Kind::MoveRight, {1, 0}, FS::wait, Key::Right, 0.5f, false},  // right wants flight
        {Kind::MoveLeft, {-1, 0}, FS::wait, Key::Left, 0.5f, true},    // left does not
        {Kind::MoveLeft, {1, 0}, FS::flight, Key::Left, 0.5f, false},  // facing right still
        {Kind::MoveRight, {1, 0}, FS::flight, Key::Right, 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        orb->ResetOrb();
        orb->tutorialType = c.kind;
        orb->UseTime = false;
        orb->StartTutOrb();
        Pip().SetFlightState(c.state);
        Pip().DisableControl = true;  // keys press, the pip does not turn
        Pip().SetCharacterDirection(c.facing);
        EXPECT_EQ(Hold(c.key, c.held), c.met);
    }
}

TEST_F(TutorialOrbTest, StartedOrbFollowsThePipShowsItsTextsAndHides) {
    orb->tutorialType = Kind::Dash;
    orb->StartTutOrb();
    EXPECT_TRUE(orb->HasBeenTriggered);
    EXPECT_TRUE(On("Orb/Label"));
    EXPECT_EQ(Get<RichTextLabel>("Orb/Label").text, "Go");
    Frames(2);
    EXPECT_NEAR(orb->Position().x, Pip().Position().x, 0.01f);
    Pip().characterSpecial->SetIsOn(true);
    Frames(2);
    EXPECT_EQ(Get<RichTextLabel>("Orb/Label").text, "Well flown!");
    Frames(110);
    EXPECT_FALSE(On("Orb/Label"));
}

TEST_F(TutorialOrbTest, FollowsAndWatchesThePipFlownNowNotTheOneItFoundAtItsStart) {
    // Opened from the hub, the level's orbs start while a pip of the hub's line-up is the player.
    orb->player = Find("HubPip")->GetComponent<FlightControlled>();
    orb->tutorialType = Kind::MoveRight;
    orb->UseTime = false;
    orb->StartTutOrb();
    Pip().Object().SetPosition({40, 10, 0});
    Pip().DisableControl = true;
    Pip().SetCharacterDirection({1, 0});
    EXPECT_TRUE(Hold(Key::Right, 0.5f));
    EXPECT_NEAR(orb->Position().x, 40, 1);
    EXPECT_EQ(orb->player.Get(), &Pip());
}

TEST_F(TutorialOrbTest, TimedOrbGivesUpAndKeepsItsLabel) {
    orb->tutorialType = Kind::Energy;  // never met
    orb->TimeBeforeReset = 1;
    orb->StartTutOrb();
    Frames(60);
    Vec3 left = orb->Position();
    Pip().Object().SetPosition({50, 0, 0});
    Frames(5);
    EXPECT_EQ(orb->Position(), left);
    EXPECT_TRUE(On("Orb/Label"));
    EXPECT_FALSE(orb->HasBeenCompleted);
}

TEST_F(TutorialOrbTest, SecondStepOfACarryingOrb) {
    orb->MultiStep = true;
    orb->tutorialType = Kind::PickupPaper;
    pack->AddCollectable(Get<Pickup_QuestItem>("Paper"));
    orb->StartTutOrb();
    Frames(2);
    EXPECT_EQ(orb->step, 0);
    Frames(110);  // 2 s of completion text, then the second step is met at its first frame
    EXPECT_EQ(orb->step, 1);
    EXPECT_EQ(Get<RichTextLabel>("Orb/Label").text, "Second!");

    // Returning the paper never completes a second step.
    orb->ResetOrb();
    pack->RemoveCollectable();
    orb->tutorialType = Kind::ReturnPaper;
    orb->step = 0;
    orb->StartTutOrb();
    Frames(115);
    EXPECT_EQ(orb->step, 1);
    Frames(200);
    EXPECT_FALSE(orb->HasBeenCompleted);
}
}  // namespace
