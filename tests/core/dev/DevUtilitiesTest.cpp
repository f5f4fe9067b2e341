// The development utilities: the frame-time readout, the switch-off outside development runs, the
// arrows of scene views, the path tool and the start menu of the development scenes.
#include <cmath>

#include "core/dev/DevSceneMenu.h"
#include "core/dev/DrawArrow.h"
#include "core/dev/FPS_Custom.h"
#include "core/dev/ProceduralInsert.h"
#include "platform/App.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/CanvasText.h"
#include "platform/PathTerrain.h"
#include "ui/UiFixture.h"

namespace {

// Checks the development helpers at two levels. The frame-time text and the arrow geometry are
// plain functions called with numbers, while the switch-off, the scene menu and the path tool are
// components opened in small YAML scenes through UiFixture. The text takes seconds: 1/60 gives
// 16.7 ms and 60 fps, and a frame time of 0 must read as 0 fps instead of dividing by it. Static
// settings changed along the way, such as the line sink and devMode, are put back by the test that
// changed them.
TEST(FrameTime, ReadsAsMillisecondsAndFrames) {
    EXPECT_EQ(FPS_Custom::Format(1.0f / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPS_Custom::Format(0.1f), "100.0 ms (10 fps)");
    EXPECT_EQ(FPS_Custom::Format(0), "0.0 ms (0 fps)");
}

// The shaft runs from (1, 2) along (10, 0) to the tip at (11, 2). With head length 2 and an angle
// of 90 degrees the strokes end at (11, 4) and (11, 0), so their heights add up to 4. Which stroke
// comes first is left open, hence the absolute value.
TEST(Arrows, AShaftAndAHeadTurnedEitherWayBack) {
    const auto lines = DrawArrow::Lines({1, 2, 0}, {10, 0, 0}, 2, 90);
    EXPECT_EQ(lines[0].from, Vec3(1, 2, 0));
    EXPECT_EQ(lines[0].to, Vec3(11, 2, 0));
    EXPECT_NEAR(lines[1].to.x, 11, 1e-5);
    EXPECT_NEAR(std::abs(lines[1].to.y - 2), 2, 1e-5);
    EXPECT_NEAR(lines[1].to.y + lines[2].to.y, 4, 1e-5) << "the two strokes mirror each other";
    int drawn = 0;
    DrawArrow::ForGizmo({0, 0, 0}, {1, 1, 0});
    // Installed after ForGizmo, so only the ForDebug arrow is counted: one shaft and two head
    // strokes make 3.
    DrawArrow::lineSink = [&](const DrawArrow::Line&, Color) { ++drawn; };
    DrawArrow::ForDebug({0, 0, 0}, {1, 1, 0}, Colors::Hex("#7ee0ff"));
    // The sink refers to the local counter and must be removed before that goes out of scope.
    DrawArrow::lineSink = {};
    EXPECT_EQ(drawn, 3);
    const auto still = DrawArrow::Lines({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(still[1].to, Vec3(0)) << "no direction, no head";
}

class DevScenes : public UiFixture {};

TEST_F(DevScenes, DevelopmentThingsShowOnlyInDevelopmentRuns) {
    const std::string yaml =
        "objects:\n  - {name: Tool, DisableOnBuild: {}}\n"
        "  - {name: Kept, DisableOnBuild: {ignoreBuildDisable: true}}\n";
    Open(yaml);
    EXPECT_FALSE(scene->Find("Tool")->ActiveSelf());
    EXPECT_TRUE(scene->Find("Kept")->ActiveSelf());
    // The scene is opened again after the change, because the component decides when its scene
    // opens.
    Application::devMode = true;
    Open(yaml);
    EXPECT_TRUE(scene->Find("Tool")->ActiveSelf());
    Application::devMode = false;
}

TEST_F(DevScenes, TheMenuMakesAButtonPerLineAndNamesTheScenesItLacks) {
    Write("data/dev/scenes.yaml",
          "type: DevSceneList\nscenes:\n"
          "  - {scene: dev/Cards, title: Cards, about: Every card}\n"
          "  - {scene: dev/Sky, title: Sky, about: Clouds}\n");
    Write("templates/dev/entry.yaml",
          "name: Entry\nLayoutRect: {size: [300, 150]}\nCanvasImage: {}\nButton: {}\n"
          "children:\n  - {name: Title, CanvasText: {}}\n  - {name: About, CanvasText: {}}\n");
    // Together with Start this puts four scenes in the dev folder, of which the list names two.
    // Start is the menu's own scene, which leaves Forgotten as the one to report.
    for (const char* name : {"Cards", "Sky", "Forgotten"})
        Write(std::string("scenes/dev/") + name + ".yaml", "objects: []\n");
    Write("scenes/dev/Start.yaml",
          "objects:\n  - name: UI\n    Canvas: {}\n"
          "    DevSceneMenu: {list: dev/scenes, buttonTemplate: dev/entry, container: Grid}\n"
          "    children:\n      - {name: Grid, LayoutRect: {}}\n");
    scene = Scenes::Load("dev/Start");
    auto* menu = Get<DevSceneMenu>("UI");
    EXPECT_EQ(menu->sceneCount, 2);
    EXPECT_EQ(menu->unlisted, "dev/Forgotten") << "the menu's own scene is not asked for";
    EXPECT_EQ(Get<CanvasText>("UI/Grid/Sky/About")->text, "Clouds");

    Get<Button>("UI/Grid/Sky")->Click();
    // Gives the scene switch time to finish; afterwards the menu's scene must be gone, not merely
    // covered.
    Run(0.2);
    ASSERT_EQ(Scenes::Open().size(), 1u);
    EXPECT_EQ(Scenes::Open().front()->Name(), "dev/Sky");
}

TEST_F(DevScenes, ThePathToolAddsThePointUnderThePointerAndResetsToABox) {
    Open(
        "objects:\n"
        "  - {name: Camera, at: [0, 0, -100], Camera: {orthographic: true, "
        "orthographicSize: 50}}\n"
        "  - name: Ground\n    at: [10, 0, 0]\n    PathTerrain: {points: [[-20, 0], [20, 0]]}\n"
        "  - {name: Tool, ProceduralInsert: {terrain: /Ground}}\n");
    auto* tool = Get<ProceduralInsert>("Tool");
    auto* ground = Get<PathTerrain>("Ground");
    // Going through the camera gives a screen point that maps back to world (0, 5). Ground sits at
    // x = 10, so the tool must store (-10, 5).
    const Vec2 middle(Camera::Main()->WorldToScreenPoint({0, 5, 0}));
    ASSERT_TRUE(tool->InsertAtScreen(middle));
    ASSERT_EQ(ground->points.size(), 3u);
    bool found = false;
    // Searches all points, so the test does not fix where in the path the new one goes.
    for (Vec2 p : ground->points) found |= std::abs(p.x + 10) < 1e-3f && std::abs(p.y - 5) < 1e-3f;
    EXPECT_TRUE(found) << "the point is in the terrain's own space";
    tool->ResetPath();
    // The box is 32 by 8 around the terrain's origin and replaces the path, the inserted point
    // included.
    EXPECT_EQ(ground->points, (std::vector<Vec2>{{-16, 4}, {16, 4}, {16, -4}, {-16, -4}}));
}

}  // namespace
