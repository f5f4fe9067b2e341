// A watching eye beside the pip's path.
#include "flight/pip/MovingPupil.h"
#include "flight/pip/PipFixture.h"

namespace {
// Drives an eye by placing the pip by hand. Watch builds the scene, and each test makes the body
// kinematic so that forces don't carry it off, moves it in or out of the eye's trigger and runs 30
// frames for the eye to react.
class Eye : public PipScene {
protected:
    MovingPupil& Watch(bool useClose) {
        Fly(fmt::format(R"(
  - name: Eye
    at: [0, 40]
    CircleCollider2D: {{radius: 30, isTrigger: true}}
    MovingPupil: {{chilPupil: Pupil, MaximumOffset: 2, UseClose: {}}}
    children:
      - name: Pupil
)",
                        useClose));
        return *Find("Eye")->GetComponent<MovingPupil>();
    }
};
}  // namespace

TEST_F(Eye, OpensForThePipFollowsItWithinReachAndClosesWhenItLeaves) {
    MovingPupil& eye = Watch(true);
    Rigidbody2D& body = Body();
    body.SetKinematic(true);
    Frames(30);
    SceneObject& pupil = *Find("Eye")->Find("Pupil");
    EXPECT_FALSE(pupil.ActiveSelf());  // closed until the pip comes near

    // The eye's centre is at (0, 40), so the pip is about 26.9 away, within the radius of 30. That
    // is far beyond MaximumOffset, so the pupil must stop exactly 2 from its start.
    body.SetBodyPosition({25, 30});  // inside the trigger, far off to the right
    Frames(30);
    EXPECT_TRUE(eye.IsOn);
    EXPECT_TRUE(pupil.ActiveSelf());
    EXPECT_NEAR(pupil.LocalScale().y, 1, 1e-3f);
    EXPECT_NEAR(glm::distance(pupil.Position(), eye.startPostion), 2, 1e-3f);
    EXPECT_GT(pupil.Position().x, eye.startPostion.x);

    body.SetBodyPosition({200, 0});
    Frames(30);
    EXPECT_FALSE(eye.IsOn);
    EXPECT_FALSE(pupil.ActiveSelf());
    EXPECT_EQ(pupil.Position(), eye.startPostion);
}

TEST_F(Eye, AnEyeThatDoesNotCloseStaysOpenOnceOpened) {
    MovingPupil& eye = Watch(false);
    Body().SetKinematic(true);
    Body().SetBodyPosition({0, 30});
    Frames(30);
    // 200 across is well outside the trigger, so only UseClose being false keeps the eye open.
    Body().SetBodyPosition({200, 0});
    Frames(30);
    EXPECT_TRUE(eye.IsOn);
    EXPECT_TRUE(Find("Eye")->Find("Pupil")->ActiveSelf());
}
