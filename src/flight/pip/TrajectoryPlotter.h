#pragma once
// The predicted flight path of the pip, drawn as a line. The pip updates it every physics step it
// flies: the path integrates `steps` short steps ahead from the body's state, with the last step's
// thrust added while the finger is down, and every `stepsToPoints`-th point is drawn.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CharacterForce_absolute2Finger;
class FlightControlled;
class LineRenderer;
class Rigidbody2D;
class TrailRenderer;

class TrajectoryPlotter : public SceneComponent {
public:
    static void Describe(Type<TrajectoryPlotter>& type);

    /// Recomputes and draws the path; nothing while UsePlotter is off.
    void UsePlot();
    /// `steps` predicted positions of `rigidbody` from `pos` and `velocity` (units, units/s), written
    /// into `results`; never more than `results` holds.
    const std::vector<Vec3>& Plot(Rigidbody2D& rigidbody, Vec2 pos, Vec2 velocity, int steps);

    Ref<Rigidbody2D> _rb2d;
    Ref<LineRenderer> _lr;  // when empty, the first line on or below the object
    std::vector<Vec3> results;
    /// The path last drawn; the same points as `results`.
    std::vector<Vec3> plottedPoints;
    int steps = 1000;
    int points = 10;  // drawn points; 0 draws none
    int stepsToPoints = 0;
    Ref<FlightControlled> _flightControl;
    Ref<CharacterForce_absolute2Finger> _force;
    /// The pip's trail, switched off when the preview is not used.
    Ref<TrailRenderer> trail;
    bool UsePlotter = true;

private:
    void OnCreate() override;
    bool _ready = false;  // set up at creation
};
