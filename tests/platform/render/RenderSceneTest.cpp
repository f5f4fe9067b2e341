// The drawing components in real scenes, drawn and read back.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/LineRenderer.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/RenderSettings.h"
#include "platform/RenderSystem.h"
#include "platform/RenderTarget.h"
#include "platform/ScreenEffectStack.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/TrailRenderer.h"
#include "platform/render/GpuTest.h"
#include "platform/scene/SceneFixture.h"

namespace {
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// A 64 x 64 screen showing world (0, 0)..(64, 64); sprite "test/box" is 32 x 32 units, pivot at its
// lower left; "test/ramp" is the same size with alpha rising from left to right.
class RenderScene : public SceneFixture {
protected:
    // The project file and the atlas are written before the App is built, so they are on disk by
    // the time it or a scene load asks for them.
    void SetUp() override {
        SceneFixture::SetUp();
        TestGpu();
        Write("project.yaml",
              "tags: [MainCamera]\nlayers: [Default, Hidden]\nsortingLayers: [Back, Default, Front]\n");
        PixelImage page(32, 16, 4);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x) {
                uint8_t* p = &page.pixels[(size_t(y) * 32 + x) * 4];
                p[0] = p[1] = p[2] = 255;
                // Each alpha sits in the middle of its step: x = 16 gives 8 and x = 31 gives 248,
                // so no column of the ramp is fully clear or fully opaque, and the cast cannot
                // overflow.
                p[3] = x < 16 ? 255 : uint8_t((x - 16) * 16 + 8);
            }
        std::filesystem::create_directories(Resources::BakedRoot() + "/atlas");
        ASSERT_TRUE(page.SavePng(Resources::BakedRoot() + "/atlas/test.png"));
        // At 0.5 pixels a unit, 16 pixels make 32 units. Both sprites lie on one page, which the
        // tests expecting a single draw call rely on.
        Write("baked/atlas/test.yaml", R"(image: test.png
pixelsPerUnit: 0.5
sprites:
  - {name: test/box, rect: [0, 0, 16, 16], pivot: [0, 0]}
  - {name: test/ramp, rect: [16, 0, 16, 16], pivot: [0, 0]}
)");
        clock = std::make_shared<ManualClock>();
        AppOptions o;
        o.clock = clock;
        o.seed = 7;
        o.graphics = true;
        o.width = o.height = 64;
        app = std::make_unique<App>(o);
    }

    // Puts the given objects after the camera in one YAML list, so their text must be indented by
    // two spaces like the camera entry. The orthographic size is half the view's height: 32 around
    // (32, 32) shows 0..64 on 64 pixels, so image coordinates equal world coordinates. Each call
    // rewrites the scene file and loads it again.
    Scene* Open(const std::string& objects) {
        Write("scenes/Test.yaml", std::string(R"(objects:
  - name: Camera
    at: [32, 32, -10]
    tags: [MainCamera]
    Camera: {orthographic: true, orthographicSize: 32, clearFlags: SolidColor, backgroundColor: "#000000"}
)") + objects);
        return Scenes::Load("Test");
    }
    // Runs one frame before reading the screen, so whatever a test changed since the last shot is
    // drawn first.
    PixelImage Shot() {
        Frames(1);
        return CaptureScreen(64, 64);
    }
    // Looks only in the scene that Open loads, so Open must have succeeded first.
    SceneObject* Find(const char* name) { return Scenes::Find("Test")->Find(name); }
};

TEST_F(RenderScene, SpritesSortByLayerAndShareOneDraw) {
    Open(R"(  - name: Red
    at: [10, 10]
    SpriteRenderer: {sprite: test/box, color: "#ff0000", sortingLayer: Front}
  - name: Blue
    at: [20, 20]
    SpriteRenderer: {sprite: test/box, color: "#0000ff", sortingLayer: Back, sortingOrder: 50}
)");
    // Red covers 10..42 both ways and Blue 20..52, so (30, 30) is under both and (48, 48) under
    // Blue alone. Blue's order of 50 counts only within its layer and cannot lift it over Front.
    PixelImage image = Shot();
    ExpectColor(image.At(30, 30), kRed, "front layer on top");
    ExpectColor(image.At(48, 48), kBlue);
    ExpectColor(image.At(5, 60), Colors::Black);
    // The two tints differ, yet the sprites share a page and a material, so they still go out
    // together.
    EXPECT_EQ(RenderSystem::Current()->LastDrawCalls(), 1);
}

TEST_F(RenderScene, SortingGroupSortsItsChildrenAsOne) {
    // The group sits on Back, so its Front child still goes under the Default sprite.
    Open(R"(  - name: Group
    SortingGroup: {sortingLayer: Back}
    children:
      - name: Red
        at: [10, 10]
        SpriteRenderer: {sprite: test/box, color: "#ff0000", sortingLayer: Front}
  - name: Blue
    at: [20, 20]
    SpriteRenderer: {sprite: test/box, color: "#0000ff"}
)");
    // Without the group, Red would win here: Front comes after Default in the project's list, and
    // both sprites cover this point.
    ExpectColor(Shot().At(30, 30), kBlue);
}

TEST_F(RenderScene, SpritesRedrawAfterChangesBetweenFrames) {
    // Renderers keep their built shape and sort lookups between frames; every change must still show.
    constexpr Color kGreen{0, 1, 0, 1};
    Open(R"(  - name: Holder
    children:
      - name: Red
        SpriteRenderer: {sprite: test/box, color: "#ff0000", sortingLayer: Front}
  - name: Blue
    at: [16, 16]
    SpriteRenderer: {sprite: test/box, color: "#0000ff"}
)");
    auto* red = Find("Holder")->Find("Red")->GetComponent<SpriteRenderer>();
    // Red covers 0..32 both ways and Blue 16..48, so they overlap at this point.
    ExpectColor(Shot().At(24, 24), kRed, "front layer on top");

    Find("Holder")->SetPosition({32, 0, 0});  // the child moves with its parent: 32..64 by 0..32
    // After the move (40, 8) is under Red alone, as Blue starts at y = 16, while (40, 24) is under
    // both. The second point shows the order, the first only the place.
    PixelImage moved = Shot();
    ExpectColor(moved.At(8, 8), Colors::Black, "left behind");
    ExpectColor(moved.At(40, 8), kRed, "moved with the parent");
    ExpectColor(moved.At(40, 24), kRed, "still on top after moving");

    // The fields are assigned with no refresh call after them; the next frame has to notice the
    // new value by itself.
    red->color = kGreen;
    ExpectColor(Shot().At(40, 8), kGreen, "recoloured");

    // Back is listed before Default, where Blue sits, so Blue now covers the overlap.
    red->sortingLayer = "Back";
    ExpectColor(Shot().At(40, 24), kBlue, "layer changed");

    // Red's own layer is still Back, so it can only come out on top through the group on its
    // parent.
    Find("Holder")->AddComponent<SortingGroup>()->sortingLayer = "Front";
    ExpectColor(Shot().At(40, 24), kGreen, "a group added above sorts it by the group's layer");
    red->Object().SetParent(nullptr, true);
    ExpectColor(Shot().At(40, 24), kBlue, "out of the group, back on its own layer");
    red->Object().SetParent(Find("Holder"), true);
    ExpectColor(Shot().At(40, 24), kGreen, "back in the group");

    // Simple mode draws at the sprite's own 32 x 32 units whatever the size says, so the size
    // takes effect only together with this mode.
    red->drawMode = SpriteDrawMode::Sliced;
    red->size = {16, 16};  // 32..48 by 0..16
    PixelImage resized = Shot();
    ExpectColor(resized.At(56, 8), Colors::Black, "resized");
    ExpectColor(resized.At(40, 8), kGreen, "resized");
    ExpectColor(resized.At(40, 24), kBlue, "resized");

    red->flipX = true;  // mirrored about its pivot at the lower left: 16..32 by 0..16
    PixelImage flipped = Shot();
    ExpectColor(flipped.At(24, 8), kGreen, "flipped");
    ExpectColor(flipped.At(40, 8), Colors::Black, "flipped");
    // The bounds must follow the flip as the picture does: the middle of 16..32 is 24, where an
    // unflipped sprite would give 40.
    EXPECT_NEAR(red->WorldBounds().center.x, 24, 1e-3f);
}

TEST_F(RenderScene, MasksCutSpritesThatAskForIt) {
    Open(R"(  - name: Window
    SpriteMask: {sprite: test/box}
  - name: Inside
    SpriteRenderer: {sprite: test/box, color: "#ff0000", drawMode: Sliced, size: [64, 32], maskInteraction: VisibleInsideMask}
  - name: Outside
    at: [0, 32]
    SpriteRenderer: {sprite: test/box, color: "#0000ff", drawMode: Sliced, size: [64, 32], maskInteraction: VisibleOutsideMask}
)");
    Find("Window")->SetPosition({16, 16, 0});  // the mask covers 16..48 both ways
    // The two sprites split the screen at y = 32 and the mask straddles that edge, so each is
    // sampled once under the mask and once beside it.
    PixelImage image = Shot();
    ExpectColor(image.At(24, 24), kRed, "inside, under the mask");
    ExpectColor(image.At(8, 24), Colors::Black, "inside, beside the mask");
    ExpectColor(image.At(24, 40), Colors::Black, "outside, under the mask");
    ExpectColor(image.At(56, 56), kBlue, "outside, clear of the mask");
}

TEST_F(RenderScene, SkyFillsTheBackWithItsGradient) {
    Write("materials/sky.yaml", "colors: {_SkyColor1: \"#ff0000\", _SkyColor2: \"#0000ff\"}\n");
    Open("");
    // The scene text gives the camera a solid background, so the sky is switched on after loading.
    Find("Camera")->GetComponent<Camera>()->clearFlags = CameraClear::Skybox;
    RenderSettings::skybox = Resources::Load<Material>("sky");
    PixelImage image = Shot();
    // Image y counts up from the bottom: the first colour is at the top, the second at the bottom,
    // and halfway between them red is near 0.5.
    EXPECT_GT(image.At(32, 62).r, 0.9f);
    EXPECT_GT(image.At(32, 1).b, 0.9f);
    EXPECT_NEAR(image.At(32, 32).r, 0.5f, 0.05f);
}

TEST_F(RenderScene, LitSpritesTakeTheAmbientLight) {
    Open(R"(  - name: Lit
    SpriteRenderer: {sprite: test/box, material: SpriteLit}
  - name: Unlit
    at: [32, 0]
    SpriteRenderer: {sprite: test/box, material: SpriteUnlit}
)");
    RenderSettings::ambientLight = {0.5f, 0.25f, 1, 1};
    RenderSettings::ambientIntensity = 1;
    PixelImage image = Shot();
    // The box is white and the intensity 1, so the lit sprite shows the ambient colour itself; the
    // unlit one stays white under the same light.
    ExpectColor(image.At(10, 10), {0.5f, 0.25f, 1, 1});
    ExpectColor(image.At(40, 10), Colors::White);
}

TEST_F(RenderScene, CutoffSetOnOneRendererLeavesTheSharedMaterial) {
    Open(R"(  - name: Low
    SpriteRenderer: {sprite: test/ramp}
  - name: High
    at: [0, 32]
    SpriteRenderer: {sprite: test/ramp}
)");
    auto* high = Find("High")->GetComponent<SpriteRenderer>();
    // Both sprites use the same material, so a value written into it would show up on Low as well.
    high->SetMaterialFloat("_Cutoff", 0.5f);
    EXPECT_EQ(Find("Low")->GetComponent<SpriteRenderer>()->GetMaterialFloat("_Cutoff"), 0);
    // A ramp column is 2 pixels wide. Pixel 6 falls in column 3, alpha 3 * 16 + 8 = 56 of 255;
    // pixel 26 falls in column 13, alpha 216. Only the first is below the cutoff of 0.5. High is
    // drawn from y = 32 up, so y = 42 is the same spot on it as y = 10 on Low.
    PixelImage image = Shot();
    EXPECT_GT(image.At(6, 10).r, 0.0f);   // alpha 0.22, drawn
    EXPECT_EQ(image.At(6, 42).r, 0.0f);   // the same alpha, cut
    EXPECT_GT(image.At(26, 42).r, 0.0f);  // alpha 0.85, kept
    // The differing cutoff must not split the batch.
    EXPECT_EQ(RenderSystem::Current()->LastDrawCalls(), 1);
}

TEST_F(RenderScene, ScreenEffectsApplyThroughTheCamerasProfile) {
    Write("data/fx/grey.yaml", "type: ScreenEffectProfile\nsaturation: 0\n");
    Open(R"(  - name: Red
    SpriteRenderer: {sprite: test/box, color: "#ff0000"}
)");
    Find("Camera")->AddComponent<ScreenEffectStack>()->profile =
        Resources::Load<ScreenEffectProfile>("fx/grey");
    Color c = Shot().At(10, 10);
    EXPECT_NEAR(c.r, c.g, 0.01f);
    // Equal channels would also hold for a black picture, so some brightness is required too.
    EXPECT_GT(c.r, 0.1f);
}

TEST_F(RenderScene, CameraDrawsIntoATargetOnRequest) {
    Open(R"(  - name: Blue
    SpriteRenderer: {sprite: test/box, color: "#0000ff"}
)");
    RenderTarget target(32, 32);
    auto* camera = Find("Camera")->GetComponent<Camera>();
    camera->targetTexture = &target;
    // Draws at once, with no frame run in between. The view is still 64 units wide on 32 pixels:
    // pixel 5 shows world 10 to 12, inside the box, and pixel 25 shows 50 to 52, outside it.
    camera->Render();
    PixelImage image = target.ReadPixels();
    ExpectColor(image.At(5, 5), kBlue);  // the same view, at half the size
    ExpectColor(image.At(25, 25), Colors::Black);
}

TEST_F(RenderScene, CamerasSkipLayersOutsideTheirMask) {
    Open(R"(  - name: Unseen
    layer: Hidden
    SpriteRenderer: {sprite: test/box, color: "#ff0000"}
)");
    // Each bit stands for a layer by its place in the project's list: Default is bit 0 and Hidden
    // bit 1, so a mask of 1 leaves Hidden out.
    Find("Camera")->GetComponent<Camera>()->cullingMask = 1;  // Default only
    ExpectColor(Shot().At(10, 10), Colors::Black);
}

TEST_F(RenderScene, CameraMathsFollowItsObject) {
    Open("");
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    Vec3 screen = main->WorldToScreenPoint({40, 32, 0});
    EXPECT_NEAR(screen.x, 40, 1e-3f);
    // The depth is the distance from the camera: it stands at z = -10 and the point at z = 0.
    EXPECT_NEAR(screen.z, 10, 1e-3f);
    // No frame runs after the move, so the answers below must come from the object's present
    // position. The view now covers -32..32, with the world's origin at the screen's middle, pixel
    // 32.
    main->Object().SetPosition({0, 0, -10});
    EXPECT_NEAR(main->WorldToScreenPoint({0, 0, 0}).x, 32, 1e-3f);
    EXPECT_TRUE(main->Sees({{0, 0, 0}, {1, 1, 1}}));
    EXPECT_FALSE(main->Sees({{100, 0, 0}, {1, 1, 1}}));
}

TEST_F(RenderScene, ParticlesPlayOnAwakeAndAnswerCalls) {
    Open(R"(  - name: Sparks
    at: [32, 32]
    ParticleSystem:
      sprite: test/box
      material: SpriteAdditive
      rateOverTime: 0
      startLifetime: 10
      startSize: [4, 4]
      bursts: [{time: 0, count: 6}]
)");
    auto* sparks = Find("Sparks")->GetComponent<ParticleSystem>();
    // With a rate of 0 only the burst makes particles, and a lifetime of 10 keeps them all alive,
    // so the count is exactly 6.
    Frames(2);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_EQ(sparks->ParticleCount(), 6);
    sparks->Emit(4);
    // Emitted particles count at once, without a frame: 6 + 4.
    EXPECT_EQ(sparks->ParticleCount(), 10);
    sparks->Stop();
    sparks->Clear();
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(RenderScene, LinesTrailsAndMeshesDraw) {
    Open(R"(  - name: Line
    LineRenderer: {positions: [[0, 8, 0], [64, 8, 0]], startWidth: 4, endWidth: 4, startColor: "#ff0000", endColor: "#ff0000"}
  - name: Trail
    at: [0, 40]
    TrailRenderer: {time: 5, minVertexDistance: 1, startWidth: 4, endWidth: 4, endColor: "#ffffff"}
  - name: Quad
    at: [40, 20]
    MeshFilter: {}
    MeshRenderer: {color: "#0000ff"}
)");
    // The filter is loaded empty and its mesh is filled in place through this reference. The two
    // triangles share the diagonal 0-2 and cover 40..48 by 20..28 on screen.
    Mesh& mesh = Find("Quad")->GetComponent<MeshFilter>()->mesh;
    mesh.vertices = {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    SceneObject* trail = Find("Trail");
    // A frame after each step lets the trail see every position, not just the last. Each step of 4
    // exceeds the minimum distance of 1, and 16 positions leave room above the 10 points asked
    // for.
    for (int x = 0; x <= 60; x += 4) {
        trail->SetPosition({float(x), 40, 0});
        Frames(1);
    }
    EXPECT_GT(trail->GetComponent<TrailRenderer>()->PointCount(), 10u);
    PixelImage image = Shot();
    ExpectColor(image.At(30, 8), kRed, "line");
    ExpectColor(image.At(30, 40), Colors::White, "trail");
    ExpectColor(image.At(44, 24), kBlue, "mesh");
    ExpectColor(image.At(30, 56), Colors::Black);
}

TEST_F(RenderScene, SkinnedMeshStopsDrawingWhenABoneIsGone) {
    Open(R"(  - name: Bone
    at: [10, 10]
  - name: Skin
    SkinnedMeshRenderer: {bones: [/Bone], color: "#ff0000"}
)");
    auto* skin = Find("Skin")->GetComponent<SkinnedMeshRenderer>();
    skin->mesh.vertices = {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}};
    skin->mesh.triangles = {0, 1, 2, 0, 2, 3};
    skin->mesh.boneWeights.assign(4, BoneWeight{});
    // The bind pose must be taken before the bone moves. Bound at 10 and moved to 30, the bone
    // shifts the vertices by 20, from 0..8 to 20..28; taken afterwards, the inverse would cancel
    // the move and leave the skin at 0..8.
    skin->mesh.bindPoses = {glm::inverse(Find("Bone")->WorldMatrix())};
    Find("Bone")->SetPosition({30, 30, 0});
    PixelImage image = Shot();
    // Bound where it lay (0..8); the bone has moved by 20 since.
    ExpectColor(image.At(24, 24), kRed, "follows its bone");
    ExpectColor(image.At(4, 4), Colors::Black);
    Find("Bone")->Destroy();
    Frames(1);
    ExpectColor(Shot().At(24, 24), Colors::Black);
    // A lost bone makes the skin vanish quietly; it is not logged as a fault.
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(RenderScene, BrokenDrawingContentIsReportedWhereItIs) {
    // Names are resolved while the scene loads, so a wrong one throws from Open and not later,
    // when something is drawn.
    EXPECT_THROW(Open("  - {name: A, SpriteRenderer: {sprite: test/none}}\n"), ContentError);
    Write("materials/odd.yaml", "kind: Shiny\n");
    EXPECT_THROW(Open("  - {name: A, SpriteRenderer: {sprite: test/box, material: odd}}\n"), ContentError);
    Write("materials/ok.yaml", "kind: Additive\nfloats: {_Hue: 0.25}\ncolors: {_Color: \"#ff0000\"}\n");
    // Loads after two failed attempts in the same app, so a refused scene must not block the next
    // one.
    Open("  - {name: A, SpriteRenderer: {sprite: test/box, material: ok}}\n");
    const Material* m = Find("A")->GetComponent<SpriteRenderer>()->material;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Kind(), MaterialKind::Additive);
    EXPECT_EQ(m->GetFloat("_Hue"), 0.25f);
}
}  // namespace
