// The flight path preview: what it predicts with the finger up and down, which points it draws,
// whatever its settings, and that switched off it shows nothing at all.
#include "flight/pads/MachineFixture.h"
#include "flight/pip/CharacterForce_absolute2Finger.h"
#include "flight/pip/TrajectoryPlotter.h"
#include "platform/LineRenderer.h"
#include "platform/SceneObject.h"
#include "platform/TrailRenderer.h"

namespace {
// Opens a pip with a plotter whose counts and switch each test chooses, then compares the plotted
// path with the points handed to the line. Tests either let the pip plot in its own frames and
// call UsePlot, or call Plot directly with a fixed start.
class Preview : public MachineScene {
protected:
    // The doubled braces are fmt's escapes for the literal braces of the scene text. The trail is
    // named by its path below the pip, so it must match the Trail child added under Model.
    TrajectoryPlotter& Plotter(int steps, int points, bool on = true) {
        Fly(fmt::format(
                "    TrajectoryPlotter: {{steps: {}, points: {}, UsePlotter: {}, trail: Model/Trail}}\n",
                steps, points, on),
            R"(        children:
          - {name: Trail, TrailRenderer: {}}
          - {name: Path, LineRenderer: {}}
)",
            "");
        return Get<TrajectoryPlotter>("Pip");
    }
    LineRenderer& Line() { return Get<LineRenderer>("Pip/Model/Path"); }
};
}  // namespace

TEST_F(Preview, EveryDrawnPointLiesOnThePathWhateverTheCounts) {
    struct Case {
        int steps, points;
    };
    // The pairs cover many steps per point, fewer steps than points, a count that does not divide
    // evenly, no points and no steps.
    for (const Case& c : {Case{1000, 10}, Case{5, 10}, Case{7, 3}, Case{10, 0}, Case{0, 3}}) {
        SCOPED_TRACE(testing::Message() << c.steps << " steps, " << c.points << " points");
        TrajectoryPlotter& plotter = Plotter(c.steps, c.points);
        Body().SetVelocity({20, 5});
        Frames(1);  // the pip plots in its physics step
        ASSERT_NO_THROW(plotter.UsePlot());
        ASSERT_EQ(Line().PositionCount(), c.points);
        ASSERT_EQ(int(plotter.plottedPoints.size()), c.steps);
        for (int i = 0; i < c.points; ++i) {
            const Vec3 drawn = Line().GetPosition(i);
            // With no steps the path is empty and steps - 1 is -1, so the indexing below must not
            // be reached.
            if (c.steps == 0) {
                EXPECT_EQ(drawn, pip->Position());
                continue;
            }
            // Points past the end repeat the last step: with 5 steps and 10 points, a stride of 1
            // would ask for index 9 and is held at 4.
            const int at = std::min(i * plotter.stepsToPoints, c.steps - 1);
            EXPECT_EQ(drawn, plotter.plottedPoints[size_t(at)]) << "point " << i;
        }
    }
}

TEST_F(Preview, WithTheFingerUpThePathFallsWithDragAndTheFingerDownAddsTheThrust) {
    TrajectoryPlotter& plotter = Plotter(400, 10);
    const Vec2 from{0, 0}, velocity{10, 0};
    pip->force->AbsoluteForce = {3000, 0};

    // Both plots share start, velocity and force, and no frame runs between them, so the press
    // time is the only difference.
    pip->pipInput->input_PressTime = 0;
    const std::vector<Vec3> up = plotter.Plot(Body(), from, velocity, plotter.steps);
    // Starts at 2 because comparing two successive steps takes three points.
    for (size_t i = 2; i < up.size(); ++i) {
        const float step = up[i].x - up[i - 1].x, last = up[i - 1].x - up[i - 2].x;
        ASSERT_GT(step, 0) << i;
        ASSERT_LT(step, last) << i;            // drag slows it
        ASSERT_LT(up[i].y, up[i - 1].y) << i;  // gravity pulls it down
    }

    pip->pipInput->input_PressTime = 0.5f;
    const std::vector<Vec3> down = plotter.Plot(Body(), from, velocity, plotter.steps);
    EXPECT_GT(down.back().x, up.back().x);
    EXPECT_EQ(down.back().y, up.back().y);  // the thrust here is across only
}

TEST_F(Preview, SwitchedOffItShowsNeitherTrailNorPath) {
    TrajectoryPlotter& plotter = Plotter(1000, 10, false);
    EXPECT_FALSE(Find("Pip/Model/Trail")->ActiveSelf());
    Frames(3);
    // Called by hand as well, since the switch has to hold for a direct call and not only in the
    // frames before it.
    plotter.UsePlot();
    EXPECT_EQ(Line().PositionCount(), 0);
    EXPECT_TRUE(plotter.plottedPoints.empty());
}
