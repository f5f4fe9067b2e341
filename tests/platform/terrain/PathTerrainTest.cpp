// PathTerrain in real scenes: its collider, its editing actions and what it draws, read back.
#include <gtest/gtest.h>

#include "platform/Collider2D.h"
#include "platform/PathTerrain.h"
#include "platform/RenderSystem.h"
#include "platform/RenderTarget.h"
#include "platform/Rigidbody2D.h"
#include "platform/render/GpuTest.h"
#include "platform/scene/SceneFixture.h"
#include "platform/terrain/TerrainCurve.h"

namespace {
// Opens small scenes with a path terrain and compares the pixels, the edge collider and the bounds
// with the outline the terrain built. SetUp writes the project, atlas and theme files; a test then
// calls Start, with or without graphics, then Open, and runs frames before it looks at results.
// The four colours match the theme's fill, lit, side and under colours, so one pixel tells which
// part of the terrain was drawn there.
constexpr Color kFill{1, 0, 0, 1}, kLit{0, 1, 0, 1}, kSide{0, 0, 1, 1}, kUnder{1, 1, 0, 1};

// A theme of plain colours on white pictures from one atlas page, over a 64 x 64 screen that shows
// world (0, 0)..(64, 64).
class PathTerrainScene : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("project.yaml", "tags: [MainCamera]\nlayers: [Default]\nsortingLayers: [Default]\n");
        // Every byte is 255, so the pictures are opaque white and the theme's tints come out
        // unchanged.
        PixelImage page(16, 16, 4);
        std::fill(page.pixels.begin(), page.pixels.end(), uint8_t(255));
        std::filesystem::create_directories(Resources::BakedRoot() + "/atlas");
        ASSERT_TRUE(page.SavePng(Resources::BakedRoot() + "/atlas/terrain.png"));
        // All three sprites sit on one page, which the single draw call expected below depends on.
        Write("baked/atlas/terrain.yaml", R"(image: terrain.png
pixelsPerUnit: 4
sprites:
  - {name: t/pattern, rect: [0, 0, 8, 8]}
  - {name: t/edge, rect: [8, 0, 8, 8]}
  - {name: t/tuft, rect: [0, 8, 8, 8], pivot: [0.5, 0]}
)");
        // Both fill colours are equal, so the fill has no gradient to allow for. An edge 4 wide
        // with half of it on the solid side reaches 2 units either way from the outline.
        Write("data/themes/plain.yaml", R"(type: TerrainTheme
fillTop: "#ff0000"
fillBottom: "#ff0000"
pattern: t/pattern
patternSize: 8
edge: t/edge
edgeWidth: 4
edgeSolidShare: 0.5
edgeRepeat: 6
edgeLit: "#00ff00"
edgeSide: "#0000ff"
edgeUnder: "#ffff00"
litSlope: 30
friction: 0.8
bounciness: 0.1
tufts:
  - {sprite: t/tuft, density: 0.5, minSlope: 0, maxSlope: 20, sink: 0}
)");
    }
    // The manual clock and fixed seed keep a run independent of real time. The 64 x 64 size has to
    // agree with the camera that Open writes.
    void Start(bool graphics) {
        if (graphics) TestGpu();
        clock = std::make_shared<ManualClock>();
        AppOptions o;
        o.clock = clock;
        o.seed = 7;
        o.graphics = graphics;
        o.width = o.height = 64;
        o.saveDir = Resources::ContentRoot() + "/saves";
        app = std::make_unique<App>(o);
    }
    // An orthographic size of 32 is half the view's height, so 64 units fill 64 pixels and a
    // pixel's numbers are also its world position. The given objects are appended to the same YAML
    // list, so they must start with its two-space indent.
    Scene* Open(const std::string& objects) {
        Write("scenes/Test.yaml", std::string(R"(objects:
  - name: Camera
    at: [32, 32, -10]
    tags: [MainCamera]
    Camera: {orthographic: true, orthographicSize: 32, clearFlags: SolidColor, backgroundColor: "#000000"}
)") + objects);
        return Scenes::Load("Test");
    }
    // Dereferences without checking, so a scene with a Ground that has a PathTerrain must be open
    // first.
    PathTerrain& Terrain() { return *Scenes::Find("Test")->Find("Ground")->GetComponent<PathTerrain>(); }
};

// A block from (16, 8) to (48, 40), straight-sided so the samples below sit well inside each part.
constexpr const char* kBlock = R"(  - name: Ground
    PathTerrain: {points: [[16, 8], [48, 8], [48, 40], [16, 40]], smoothness: 1, theme: themes/plain}
)";

TEST_F(PathTerrainScene, FillAndEdgeDrawByWhichWayTheEdgeFaces) {
    Start(true);
    Open(kBlock);
    Frames(1);
    PixelImage image = CaptureScreen(64, 64);
    ExpectColor(image.At(32, 24), kFill, "fill");
    // Row 39 is just under the top at y = 40, inside the band but below the tufts, which stand
    // upwards from the outline.
    ExpectColor(image.At(32, 39), kLit, "top edge, lit");
    ExpectColor(image.At(16, 24), kSide, "left edge");
    ExpectColor(image.At(47, 24), kSide, "right edge");
    ExpectColor(image.At(32, 8), kUnder, "underside");
    ExpectColor(image.At(4, 56), Colors::Black, "air");
    EXPECT_EQ(RenderSystem::Current()->LastDrawCalls(), 1) << "one page, one draw";
}

TEST_F(PathTerrainScene, CaveIsSolidAroundItsLoop) {
    Start(true);
    Open(R"(  - name: Ground
    PathTerrain: {points: [[8, 8], [56, 8], [56, 56], [8, 56]], smoothness: 1, solid: Outside, theme: themes/plain}
)");
    Frames(1);
    PixelImage image = CaptureScreen(64, 64);
    ExpectColor(image.At(32, 32), Colors::Black, "the room is air");
    // More than 2 units from the corner at (8, 8), so the edge band does not reach it and the bare
    // fill shows.
    ExpectColor(image.At(2, 2), kFill, "beyond the loop is rock");
    ExpectColor(image.At(32, 7), kLit, "the floor faces up");
    // The band itself reaches up to y = 10 here, so white instead of the lit colour also shows
    // that tufts are drawn over the edge.
    ExpectColor(image.At(32, 9), Colors::White, "a white tuft stands on it");
    ExpectColor(image.At(32, 56), kUnder, "the ceiling faces down");
}

TEST_F(PathTerrainScene, ColliderFollowsTheDrawnOutline) {
    Start(false);
    Open(R"(  - name: Ground
    PathTerrain: {points: [[-40, 0], [-10, 6], [10, -4], [40, 2], [40, -30], [-40, -30]], theme: themes/plain}
  - name: Ball
    at: [0, 20]
    Rigidbody2D: {mass: 1}
    CircleCollider2D: {radius: 2}
)");
    PathTerrain& terrain = Terrain();
    // The scene gives Ground no collider of its own, so the one found here was added by the
    // terrain.
    auto* collider = terrain.Object().GetComponent<EdgeCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->loop);
    EXPECT_EQ(collider->points, terrain.Outline());
    EXPECT_GT(terrain.Outline().size(), 6u * 4) << "smoothed, not the bare points";
    EXPECT_FLOAT_EQ(collider->friction, 0.8f);
    EXPECT_FLOAT_EQ(collider->bounciness, 0.1f);

    // The solver agrees: a ball dropped on the curve comes to rest touching the drawn outline.
    Frames(150);
    Vec3 ball = Scenes::Find("Test")->Find("Ball")->Position();
    // The ball's radius is 2, so resting contact puts its centre 2 from the outline, give or take
    // the solver's slack.
    EXPECT_NEAR(TerrainCurve::DistanceToPath(terrain.Outline(), true, Vec2(ball)), 2, 0.15f);
    EXPECT_LT(ball.y, 10);
}

TEST_F(PathTerrainScene, EditingActionsRebuildOutlineAndCollider) {
    Start(false);
    Open(R"(  - name: Ground
    PathTerrain: {points: [[0, 0], [1, 0], [1, 1]], theme: themes/plain}
)");
    PathTerrain& terrain = Terrain();
    terrain.ClearPoints();
    // These corners run clockwise, yet the top must still grow tufts below: the drawing direction
    // does not decide which side is solid.
    for (Vec2 p : {Vec2{-16, 4}, Vec2{16, 4}, Vec2{16, -4}, Vec2{-16, -4}}) terrain.AddPoint(p);
    terrain.AddAutoPoint({24, 0});
    ASSERT_EQ(terrain.points.size(), 5u);
    EXPECT_EQ(terrain.points[2], Vec2(24, 0)) << "between the two right-hand corners";
    // The outline is built first, as the collider is then compared with it point for point.
    terrain.Build();
    terrain.RecreateCollider();
    auto* collider = terrain.Object().GetComponent<EdgeCollider2D>();
    EXPECT_EQ(collider->points, terrain.Outline());
    EXPECT_LT(TerrainCurve::DistanceToPath(collider->points, true, {24, 0}), 1e-4f);
    EXPECT_GT(terrain.Built().TuftCount(), 0) << "the flat top grows tufts";

    // The box the visibility look asks for is the box of the shape drawn, after a rebuild and a move.
    auto shapeBox = [&] {
        Geometry shape;
        terrain.BuildShape(shape);
        return shape.ComputeBounds();
    };
    // Compares exactly, without a tolerance, so the kept box has to come from the same positions
    // as the drawn shape.
    auto expectBox = [&](const char* when) {
        Bounds kept = terrain.WorldBounds(), built = shapeBox();
        EXPECT_EQ(kept.center, built.center) << when;
        EXPECT_EQ(kept.extents, built.extents) << when;
    };
    expectBox("rebuilt");
    const Vec3 before = terrain.WorldBounds().center;
    EXPECT_GT(terrain.WorldBounds().extents.x, 16);
    // No Build follows, so the bounds must follow the object's position by themselves.
    terrain.Object().SetPosition({100, -20, 0});
    expectBox("moved");
    EXPECT_NEAR(terrain.WorldBounds().center.x, before.x + 100, 1e-3f);
    // Assigns the list directly instead of through the editing methods; Build alone has to pick it
    // up.
    terrain.points = {{0, 0}, {60, 0}, {60, 10}};
    terrain.Build();
    expectBox("built from other points");

    // The same through the names content and the driver use.
    terrain.Call("ClearPoints");
    terrain.Build();
    EXPECT_TRUE(terrain.Outline().empty());
    // Even an empty shape needs the two boxes to agree.
    expectBox("without points");
}
}  // namespace
