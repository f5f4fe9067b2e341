// Level pieces that go back to their start when a run starts again.
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"
#include "scripting/RegisterScripting.h"
#include "scripting/reset/EnableDisableOnStart.h"
#include "scripting/reset/ResetableObject.h"

namespace {
// Drops a tilted body called Rubble into a scene and checks that it can be released, held and put
// back to its start. Open builds the app and the scene, and the accessors look the piece up afresh
// on each call. Time passes only through Frames, at 0.02 s each.
class Pieces : public SceneFixture {
protected:
    void Open(const char* more) {
        MakeApp([] { RegisterScripting(); });
        // `more` follows directly on Rubble's last component: text at indent 4 adds a component to
        // Rubble, text at indent 2 begins another object.
        Write("scenes/Test.yaml", std::string(R"(objects:
  - name: Rubble
    at: [10, 20]
    rotation: 30
    Rigidbody2D: {}
    BoxCollider2D: {size: [2, 2]}
)") + more);
        Scenes::Load("Test");
    }
    SceneObject& Rubble() { return *Scenes::Find("Test")->Find("Rubble"); }
    ResetableObject& Piece() { return *Rubble().GetComponent<ResetableObject>(); }
    Rigidbody2D& Body() { return *Rubble().GetComponent<Rigidbody2D>(); }
};
}  // namespace

TEST_F(Pieces, AReleasedPieceTumblesAndAResetPutsItBackHeldStill) {
    Open("    ResetableObject: {}\n");
    Frames(1);
    // The first argument says whether the piece is held: false lets it fall, true further down
    // stops it.
    Piece().ActivateObject(false, true);
    Piece().RotateObject(800);
    Frames(40);
    EXPECT_GT(glm::distance(Rubble().Position(), Vec3(10, 20, 0)), 1);
    EXPECT_NE(Body().AngularVelocity(), 0);
    EXPECT_GT(std::abs(Rubble().Euler().z - 30), 5);

    Piece().ResetObject();
    EXPECT_EQ(Rubble().Position(), Vec3(10, 20, 0));
    EXPECT_NEAR(Rubble().Euler().z, 30, 1e-3) << "a tumbled piece stands as it stood";
    // Object and body are both checked, since a body left at its old angle could turn the object
    // away again in the next physics step.
    EXPECT_NEAR(Body().BodyRotation(), 30, 1e-3);
    EXPECT_TRUE(Body().IsKinematic());
    EXPECT_EQ(Body().Velocity(), Vec2(0));
    EXPECT_EQ(Body().AngularVelocity(), 0);
    Frames(20);
    EXPECT_EQ(Rubble().Position(), Vec3(10, 20, 0));

    // Held where it is, not sent home.
    Piece().ActivateObject(false, false);
    Frames(20);
    Piece().ActivateObject(true, false);
    Vec2 at = Body().BodyPosition();
    EXPECT_LT(at.y, 19.5f);  // it had fallen
    Frames(20);
    EXPECT_EQ(Body().BodyPosition(), at);
    EXPECT_EQ(Body().Velocity(), Vec2(0));
}

TEST_F(Pieces, APieceReleasedAtStartComesBackByItselfAndFallsAgain) {
    Open("    ResetableObject: {setActiveAtStart: true, ResetAfteTime: 0.5}\n");
    Frames(20);  // 0.4 s of falling
    EXPECT_LT(Rubble().Position().y, 19.5f);
    EXPECT_FALSE(Body().IsKinematic());
    // 26 frames are 0.52 s, so the second fall is only about 0.02 s old and cannot have covered
    // 0.1 units.
    Frames(6);  // past 0.5 s: back at the start and released again
    EXPECT_GT(Rubble().Position().y, 19.9f);
    EXPECT_FALSE(Body().IsKinematic());
    Frames(20);
    EXPECT_LT(Rubble().Position().y, 19.5f);
}

TEST_F(Pieces, EnableDisableOnStartSetsItsListAtStart) {
    Open(R"(  - name: Switch
    EnableDisableOnStart: {objects: [/Rubble, /Gate], EnableOnStart: false}
  - name: Gate
)");
    // The list is applied at start, not while loading, so it also reaches Gate, which stands after
    // Switch in the scene.
    Frames(1);
    EXPECT_FALSE(Rubble().ActiveSelf());
    EXPECT_FALSE(Scenes::Find("Test")->Find("Gate")->ActiveSelf());
}
