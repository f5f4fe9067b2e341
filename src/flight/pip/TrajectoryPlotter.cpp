/*
 * Predicts the pip's path by stepping a copy of its motion forward, then places a thinned-out set
 * of the points on a line. OnCreate finds the components and sizes the buffers; UsePlot feeds the
 * body's current state to Plot, copies the result and moves the line's points. Plot writes into
 * the shared `results`, so the reference it returns shows the path of the latest call.
 */
#include "flight/pip/TrajectoryPlotter.h"

#include <algorithm>

#include "flight/pip/CharacterForce_absolute2Finger.h"
#include "flight/pip/FlightControlled.h"
#include "platform/LineRenderer.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/TrailRenderer.h"

void TrajectoryPlotter::Describe(Type<TrajectoryPlotter>& type) {
    type.FIELD(_rb2d).FIELD(_lr).FIELD(results).FIELD(plottedPoints).FIELD(steps).FIELD(points);
    type.FIELD(stepsToPoints).FIELD(_flightControl).FIELD(_force).FIELD(trail).FIELD(UsePlotter);
    type.ACTION(UsePlot);
}

void TrajectoryPlotter::OnCreate() {
    if (!UsePlotter) {
        if (trail) trail->Object().SetActive(false);
        return;
    }
    _flightControl = GetComponent<FlightControlled>();
    _rb2d = GetComponent<Rigidbody2D>();
    _force = GetComponent<CharacterForce_absolute2Finger>();
    if (!_lr) _lr = Object().GetComponentInChildren<LineRenderer>(true);
    points = std::max(points, 0);
    steps = std::max(steps, 0);
    if (_lr) {
        _lr->positions.assign(size_t(points), Position());
        _lr->useWorldSpace = true;
    }
    // No points draw nothing, rather than dividing by zero.
    stepsToPoints = points > 0 ? steps / points : 0;
    results.assign(size_t(steps), Vec3(0));
    plottedPoints.assign(size_t(steps), Vec3(0));
    // Set last and only with the plotter on, so UsePlot does not run before the buffers have their
    // size.
    _ready = true;
}

const std::vector<Vec3>& TrajectoryPlotter::Plot(Rigidbody2D& rigidbody, Vec2 pos, Vec2 velocity, int count) {
    // One predicted step is the physics step split by the solver's velocity iterations.
    const float h = Time::fixedDeltaTime / float(std::max(Physics2D::velocityIterations, 1));
    const Vec2 force = _force ? _force->GetAbsoluteForce() : Vec2(0);
    const float mass = rigidbody.mass > 0 ? rigidbody.mass : 1;
    const Vec2 a = force / mass * h * h;
    const Vec2 g = Physics2D::gravity * rigidbody.gravityScale * h * h;
    const float k = 1 - h * rigidbody.linearDrag;
    const bool thrust =
        _flightControl && _flightControl->pipInput && _flightControl->pipInput->Input_PressTime() > 0;
    // From here on motion is counted in units per step: the velocity times h, the accelerations
    // times h squared. At 10 units/s and h = 0.0025 a step starts as 0.025 units.
    Vec2 m = velocity * h;
    // A count above the buffer is cut and a negative one gives no steps; entries past n keep what
    // an earlier call wrote.
    const int n = std::clamp(count, 0, int(results.size()));
    for (int i = 0; i < n; ++i) {
        if (thrust) m += a;
        m += g;
        m *= k;
        pos += m;
        results[size_t(i)] = Vec3(pos, 0);
    }
    return results;
}

void TrajectoryPlotter::UsePlot() {
    if (!UsePlotter || !_ready || !_rb2d) return;
    const std::vector<Vec3>& path = Plot(*_rb2d, Vec2(_rb2d->BodyPosition()), _rb2d->Velocity(), steps);
    std::copy(path.begin(), path.end(), plottedPoints.begin());
    if (!_lr) return;
    const int drawn = std::min(points, _lr->PositionCount());
    // With 1000 steps and 10 points the indices are 0, 100 and so on up to 900. More points than
    // steps makes the stride 0, and then each drawn point falls on the first position.
    for (int i = 0; i < drawn; ++i) {
        // Within the path, whatever the settings: the last point stands for any beyond it.
        const Vec3 at =
            plottedPoints.empty()
                ? Position()
                : plottedPoints[size_t(std::min(i * stepsToPoints, int(plottedPoints.size()) - 1))];
        _lr->SetPosition(i, at);
    }
}
