// The hint pictures: what freezes the game, what ends each hint, and the zones that ask for them.
#include <functional>

#include "platform/Canvas.h"
#include "quests/tutorial/EnableOnLanding.h"
#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialFixture.h"
#include "quests/tutorial/TutorialTrigger.h"

namespace {
using Coll = Tutorial::TutorialColl;

// Hints carries one picture for each kind of hint as its own child. Most tests call
// ColliderTriggered directly, and the last two go through the dash zone and the landing zone
// instead.
class TutorialHintTest : public TutorialScene {
protected:
    void SetUp() override {
        TutorialScene::SetUp();
        Open(R"(  - name: Hints
    Tutorial: {TouchGraphic: Touch, SaltoGraphic: Salto, DashGraphic: Dash, SwitchDirectionGraphic: Turn}
    children:
      - {name: Touch, CanvasGroup: {}}
      - {name: Salto}
      - {name: Dash, CanvasGroup: {}}
      - {name: Turn, CanvasGroup: {}}
      - name: Zone
        at: [0, 0]
        TutorialTrigger: {type: Dash}
        CircleCollider2D: {radius: 10, isTrigger: true}
  - name: Landing
    at: [200, 0]
    EnableOnLanding: {ChildToEnable: Sign, ChildToDisable: /Old, tutorial: /Hints}
    CircleCollider2D: {radius: 5, isTrigger: true}
    children:
      - {name: Sign}
  - {name: Old}
)");
        hints = &Get<Tutorial>("Hints");
        // The zone at the pip's start asks for the dash hint at the first step; these tests ask for
        // their own hints, so it is taken out of the way before.
        Find("Hints/Zone")->SetActive(false);
        // Runs the first frame with the zone already off, so each test begins with no hint active.
        Frames(1);
    }
    Tutorial* hints = nullptr;
};

TEST_F(TutorialHintTest, TouchHintFreezesTheGameUntilTheFirstTouchAndThenFadesOut) {
    hints->ColliderTriggered(Coll::Touch);
    // Frames keep running while timeScale is 0, which is how the hint can still notice the touch
    // that ends it.
    Frames(10);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(On("Hints/Touch"));
    EXPECT_EQ(hints->activeColl, Coll::Touch);

    Press(Key::Right, true);
    Frames(1);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(hints->activeColl, Coll::None);
    EXPECT_TRUE(hints->TouchFinished);
    Frames(5);  // 0.1 s: half faded
    float alpha = Get<CanvasGroup>("Hints/Touch").alpha;
    EXPECT_GT(alpha, 0.f);
    EXPECT_LT(alpha, 1.f);
    // With the frames before, this makes about 0.3 s since the touch. The picture was half faded
    // at 0.1 s, so the fade is over and the picture has been switched off.
    Frames(10);
    EXPECT_FALSE(On("Hints/Touch"));
}

TEST_F(TutorialHintTest, EachHintEndsOnItsOwnAction) {
    struct Case {
        Coll coll;
        std::function<void(FlightControlled&)> act;  // before the hint shows
        // True when the ending condition already holds as the hint appears, so the first frame
        // releases the game.
        bool endsAtOnce;
        const char* picture;
    };
    // Salto needs no action to end. The turn hint ends when the pip faces left, the dash hint when
    // the pip's special is on, and each of these two also has a case with the opposite state, in
    // which the hint must stay.
    const Case cases[] = {
        {Coll::Salto, [](FlightControlled&) {}, true, "Hints/Salto"},
        {Coll::SwitchDirection,
         [](FlightControlled& p) {
             p.SetCharacterDirection({-1, 0});
         },
         true, "Hints/Turn"},
        {Coll::SwitchDirection,
         [](FlightControlled& p) {
             p.SetCharacterDirection({1, 0});
         },
         false, "Hints/Turn"},
        {Coll::Dash, [](FlightControlled& p) { p.characterSpecial->SetIsOn(true); }, true, "Hints/Dash"},
        {Coll::Dash, [](FlightControlled& p) { p.characterSpecial->SetIsOn(false); }, false, "Hints/Dash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.coll));
        // A case whose hint stays leaves the game frozen and activeColl set. Both are cleared by
        // hand, or they would carry over into the next case.
        hints->NormalTime();
        hints->activeColl = Coll::None;
        c.act(Pip());
        hints->ColliderTriggered(c.coll);
        // The freeze happens inside the call, before a frame has run, while the release takes one
        // frame.
        EXPECT_EQ(Time::timeScale, 0);
        Frames(1);
        EXPECT_EQ(hints->activeColl == Coll::None, c.endsAtOnce);
        EXPECT_EQ(Time::timeScale, c.endsAtOnce ? 1 : 0);
        // 0.3 s is enough for a finished hint's picture to fade and switch off, so a picture still
        // on belongs to a hint that waits.
        Frames(15);
        EXPECT_EQ(On(c.picture), !c.endsAtOnce);
        Find(c.picture)->SetActive(false);
    }
}

TEST_F(TutorialHintTest, SecondHintWhileOneWaitsTakesTheFirstPictureAway) {
    hints->ColliderTriggered(Coll::Touch);
    Frames(2);
    // The touch hint has not been ended by a touch, so the new hint has to remove that picture
    // itself.
    hints->ColliderTriggered(Coll::SwitchDirection);
    Frames(2);
    EXPECT_FALSE(On("Hints/Touch"));
    EXPECT_TRUE(On("Hints/Turn"));
    Pip().SetCharacterDirection({-1, 0});
    Frames(15);
    EXPECT_FALSE(On("Hints/Turn"));
    EXPECT_FALSE(On("Hints/Touch"));
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(TutorialHintTest, ZoneFiresOncePerSceneLoad) {
    // With the special on, the dash hint would end on its first frame and the check below would
    // find no active hint.
    Pip().characterSpecial->SetIsOn(false);
    Find("Hints/Zone")->SetActive(true);
    Frames(2);
    EXPECT_EQ(hints->activeColl, Coll::Dash);
    Pip().characterSpecial->SetIsOn(true);
    Frames(2);
    EXPECT_EQ(hints->activeColl, Coll::None);
    // Out and back in: the zone's collider stays off.
    Pip().Object().SetPosition({100, 0, 0});
    Frames(3);
    Pip().Object().SetPosition({0, 0, 0});
    // The special is off again before a frame runs at the zone, so a second firing would leave the
    // hint active and be seen.
    Pip().characterSpecial->SetIsOn(false);
    Frames(3);
    EXPECT_EQ(hints->activeColl, Coll::None);
}

TEST_F(TutorialHintTest, LandingRevealsAtOnceAndAsksForTheTouchOneSecondLater) {
    // The scene text does not mark Sign inactive, so EnableOnLanding is what hid it before any
    // landing.
    EXPECT_FALSE(On("Landing/Sign"));
    Pip().Object().SetPosition({200, 0, 0});
    Frames(2);
    EXPECT_TRUE(On("Landing/Sign"));
    EXPECT_FALSE(On("Old"));
    EXPECT_EQ(hints->activeColl, Coll::None);
    // 50 frames are 1 s. The two frames before count too, so the check falls just after the delay.
    Frames(50);
    EXPECT_EQ(hints->activeColl, Coll::Touch);
    EXPECT_EQ(Time::timeScale, 0);
}
}  // namespace
