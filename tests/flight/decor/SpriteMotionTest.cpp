// Reeds that bend behind the passing pip and straighten, the stretch along motion and the squash
// with vertical speed, the sprite moved onto its own child, the switch that follows sight, the
// renderer list and the live camera panel's size.
#include "flight/decor/DynamicRenderTexture.h"
#include "flight/decor/DynamicScale.h"
#include "flight/decor/Dynamic_Deformer.h"
#include "flight/decor/MovingQuad.h"
#include "flight/decor/OnVisible.h"
#include "flight/decor/ScriptableRenList.h"
#include "flight/decor/SpriteSeperator.h"
#include "flight/hazards/HazardFixture.h"
#include "platform/MeshRenderer.h"
#include "platform/SpriteRenderer.h"

namespace {
// Checks small sprite and mesh components, some in a loaded scene by moving objects and stepping
// frames, others as static functions or plain objects fed from tables. The reed test reads each
// bend through TopCorners, which packs two x values into one Vec2: the top right corner in x and
// the top left in y. An upright quad therefore gives (0.5, -0.5), and a bend shifts both numbers
// alike.
Vec2 TopCorners(SceneObject* quad) {
    const Mesh& m = quad->GetComponent<MeshFilter>()->mesh;
    return {m.vertices[1].x, m.vertices[3].x};  // top-right, top-left
}
}  // namespace

TEST_F(HazardScene, ReedsBendAwayOnlyOncePassedAndStraightenOverASecond) {
    Load(
        "  - name: Reeds\n"
        "    BoxCollider2D: {isTrigger: true, size: [10, 4]}\n"
        "    MovingQuad: {}\n"
        "    children:\n"
        "      - {name: Passed, at: [-2, 0], MeshFilter: {}, QuadMesh: {}}\n"
        "      - {name: Ahead, at: [3, 0], MeshFilter: {}, QuadMesh: {}}\n");
    MovingQuad& reeds = *Find("Reeds")->GetComponent<MovingQuad>();
    SceneObject* passed = Find("Reeds")->Find("Passed");
    SceneObject* ahead = Find("Reeds")->Find("Ahead");
    ASSERT_EQ(reeds.ChildQuads.size(), 2u);
    // Half the collider's width of 10; bends are worked out as a share of this half.
    EXPECT_FLOAT_EQ(reeds._collWidth, 5);

    // The probe enters from the left and moves right, so at x 0 it has passed the reed at -2 but
    // not the one at 3. Its centre is still 0.2 outside the edge here, and its own width makes the
    // contact.
    MoveProbe({-5.2f, 0});  // in at the left edge
    EXPECT_TRUE(reeds._PlayerInRange);
    MoveProbe({0, 0});
    // Passed by 2 units, 0.4 of the half-width: bent by -0.4 x 5 = -2, away from the pip.
    EXPECT_NEAR(TopCorners(passed).x, -1.5f, 1e-4f);
    // Both top corners move by the same -2, from 0.5 to -1.5 and from -0.5 to -2.5, so the reed
    // leans without changing its width.
    EXPECT_NEAR(TopCorners(passed).y, -2.5f, 1e-4f);
    EXPECT_EQ(TopCorners(ahead), Vec2(0.5f, -0.5f)) << "a reed the pip has not passed stays upright";
    EXPECT_FALSE(reeds.ChildQuads[1]._IsBending);

    MoveProbe({-100, 0});
    EXPECT_FALSE(reeds._PlayerInRange);
    EXPECT_LT(TopCorners(passed).x, 0.0f) << "it straightens gradually";
    // 55 frames are 1.1 s, just over the second that straightening takes.
    Frames(55);
    EXPECT_NEAR(TopCorners(passed).x, 0.5f, 1e-4f);
    EXPECT_NEAR(TopCorners(passed).y, -0.5f, 1e-4f);
    EXPECT_FALSE(reeds.ChildQuads[0]._IsBending) << "straight again, the records are cleared";

    // The bend is limited to MaxBend and measured against the component's own x scale.
    Find("Reeds")->SetLocalScale({2, 1, 1});
    MeshFilter* filter = passed->GetComponent<MeshFilter>();
    // The offset is multiplied by the half-width and divided by the x scale: 0.4 * 5 / 2 = 1,
    // which takes the right corner from 0.5 to 1.5.
    reeds.setVertHorizontalOffset(filter, 0.4f);
    EXPECT_NEAR(TopCorners(passed).x, 1.5f, 1e-4f);
    EXPECT_NEAR(TopCorners(passed).y, 0.5f, 1e-4f);
    // Unlimited, this would be -30 * 5 / 2 = -75; the limit leaves a shift of -25 from the upright
    // 0.5.
    reeds.setVertHorizontalOffset(filter, -30);
    EXPECT_NEAR(TopCorners(passed).x, -24.5f, 1e-4f);
}

TEST_F(HazardScene, MotionStretchesAtConstantVolumeAndRestLeavesItAlone) {
    Load("  - {name: Drop, DynamicScale: {}}\n");
    SceneObject* drop = Find("Drop");
    Frames(2);
    EXPECT_NEAR(drop->LocalScale().x, 1, 1e-3f) << "at rest it keeps scale 1";
    EXPECT_NEAR(drop->LocalScale().z, 1, 1e-3f);
    EXPECT_NEAR(drop->LocalEuler().y, 0, 1e-3f);
    // Moving 3 units within one frame stretches z to 1 + 3 = 4. The other two axes become 1 /
    // sqrt(4) = 0.5, and 4 * 0.5 * 0.5 = 1 keeps the volume.
    drop->SetPosition({3, 0, 0});
    Frames(1);
    EXPECT_NEAR(drop->LocalScale().z, 4, 1e-3f);
    EXPECT_NEAR(drop->LocalScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(drop->LocalScale().y, 0.5f, 1e-3f);
    EXPECT_NEAR(drop->LocalEuler().y, 90, 0.1f) << "its forward axis turns along the motion";

    struct Case {
        Vec3 direction, euler;
    };
    // Facing along positive z is the zero rotation, and looking straight up is a pitch of -90.
    // Roll is not compared.
    for (Case c : {Case{{0, 0, 1}, {0, 0, 0}}, Case{{1, 0, 0}, {0, 90, 0}}, Case{{0, 1, 0}, {-90, 0, 0}},
                   Case{{-1, 0, 0}, {0, -90, 0}}}) {
        Vec3 e = DynamicScale::LookAlong(c.direction);
        EXPECT_NEAR(e.x, c.euler.x, 1e-3f);
        EXPECT_NEAR(e.y, c.euler.y, 1e-3f);
    }
}

TEST(SquashWithSpeed, RisingStretchesFallingFlattensAndSidewaysOrStillLeavesItRound) {
    struct Case {
        Vec2 velocity, scale;
    };
    // Only the direction counts, not the speed: for (3, 4) the vertical share is 4 / 5 = 0.8, and
    // 0.25 of that is 0.2, giving 0.8 by 1.2. A zero velocity has no direction and must yield (1,
    // 1) rather than a division by zero.
    for (Case c : {Case{{0, 10}, {0.75f, 1.25f}}, Case{{0, -3}, {1.25f, 0.75f}}, Case{{8, 0}, {1, 1}},
                   Case{{3, 4}, {0.8f, 1.2f}}, Case{{0, 0}, {1, 1}}}) {
        Vec2 s = Dynamic_Deformer::ScaleFor(c.velocity);
        EXPECT_NEAR(s.x, c.scale.x, 1e-5f) << c.velocity.x << "," << c.velocity.y;
        EXPECT_NEAR(s.y, c.scale.y, 1e-5f) << c.velocity.x << "," << c.velocity.y;
    }
}

TEST_F(HazardScene, ASeparatedSpriteMovesOntoItsOwnChildAtItsSize) {
    Load(
        "  - name: Lantern\n"
        "    at: [12, 7]\n"
        "    scale: [3, 1]\n"
        "    SpriteRenderer: {sortingLayer: Default, sortingOrder: 4, color: \"#ff000080\"}\n"
        "    SpriteSeperator: {Size: 2}\n");
    SceneObject* lantern = Find("Lantern");
    // The scene gives the lantern no children, so the one counted here was made by the component.
    ASSERT_EQ(lantern->ChildCount(), 1);
    SceneObject* copy = lantern->Child(0);
    SpriteRenderer* r = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(copy->Position(), Vec3(12, 7, 0)) << "the copy stands on its object";
    // The copy's local scale is Size on every axis; the parent's 3 by 1 is not divided out of it.
    EXPECT_EQ(copy->LocalScale(), Vec3(2));
    EXPECT_EQ(r->sortingOrder, 4);
    EXPECT_EQ(r->color, lantern->GetComponent<SpriteRenderer>()->color);
    EXPECT_FALSE(lantern->GetComponent<SpriteRenderer>()->Enabled()) << "the object's own sprite is off";
}

TEST_F(HazardScene, TheSightSwitchGoesOffOutOfViewAndComesBackInView) {
    Load(
        "  - name: View\n"
        "    at: [0, 0, -10]\n"
        "    Camera: {orthographic: true, orthographicSize: 10}\n"
        "  - name: Sign\n"
        "    MeshFilter: {}\n"
        "    QuadMesh: {}\n"
        "    MeshRenderer: {}\n"
        "    OnVisible: {}\n");
    OnVisible& sight = *Find("Sign")->GetComponent<OnVisible>();
    MeshRenderer& sign = *Find("Sign")->GetComponent<MeshRenderer>();
    // The sign has to start in view, or its going off later would prove nothing about leaving it.
    ASSERT_TRUE(OnVisible::SeenByAnyCamera(sign));
    Frames(2);
    EXPECT_TRUE(sight.Enabled());
    Find("Sign")->SetPosition({200, 0, 0});
    Frames(2);
    EXPECT_FALSE(sight.Enabled()) << "out of every camera's sight it is off";
    // The component switches itself off yet must notice the sign's return, so its sight check has
    // to go on while it is disabled.
    Find("Sign")->SetPosition({1, 0, 0});
    Frames(2);
    EXPECT_TRUE(sight.Enabled()) << "back in sight it is on again";
}

TEST(RendererListAsset, AddsEmptyEntriesAndRemovesOnlyWhatItHolds) {
    ScriptableRenList list;
    list.AddNewToList();
    list.AddNewToList();
    EXPECT_EQ(list.RenList.size(), 2u);
    // A new entry holds no renderer, so code that walks the list must expect empty ones.
    EXPECT_FALSE(list.RenList[0]._Ren);
    // These are the nearest indices outside the valid 0 and 1; both must leave the list as it was.
    for (int index : {-1, 2}) {
        list.RemoveFromList(index);
        EXPECT_EQ(list.RenList.size(), 2u) << index;
    }
    // The last entry goes first so that both indices are valid when used. In the other order, 1
    // would be out of range after the first removal and one entry would stay.
    list.RemoveFromList(1);
    list.RemoveFromList(0);
    EXPECT_TRUE(list.RenList.empty());
}

TEST(LiveCameraPanel, TakesTheScreensShapeAtTheMainViewsHeight) {
    // The first argument is half the view's height, so the panel is 120 high and 120 * 1280 / 720,
    // about 213.3, wide.
    Vec3 s = DynamicRenderTexture::PanelScale(60, 1280, 720);
    EXPECT_NEAR(s.x, 2 * 60 * 1280.0f / 720.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s.y, 120);
    EXPECT_FLOAT_EQ(s.z, 0.1f);
    // A screen height of 0 has no aspect ratio; the width must come out as 0, not as infinity.
    EXPECT_EQ(DynamicRenderTexture::PanelScale(60, 1280, 0).x, 0) << "no screen, no width";
}
