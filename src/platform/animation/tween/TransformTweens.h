#pragma once
// Tweens of a scene object's transform: Tween(object).Move(...), Tween(pip).PunchScale(...). Moves,
// rotations, jumps and paths come in world and local forms; scales, punches and shakes are local.
// Angles are Euler degrees; 2D code turns about z.
#include <vector>

#include "platform/Enum.h"
#include "platform/Ref.h"
#include "platform/animation/tween/ValueTweens.h"

class SceneObject;

/// How a rotation tween turns: Short the short way round, never more than 180 degrees about an axis;
/// AsGiven to the angles as given, turning more than once when they ask for it; By the given angles,
/// from wherever it stands.
ENUM(TurnMode, Short, AsGiven, By)

class TransformTweens {
public:
    explicit TransformTweens(SceneObject& object);

    TweenHandle Move(Vec3 to, float duration) const;
    TweenHandle MoveX(float x, float duration) const;
    TweenHandle MoveY(float y, float duration) const;
    TweenHandle LocalMove(Vec3 to, float duration) const;
    TweenHandle LocalMoveX(float x, float duration) const;
    TweenHandle LocalMoveY(float y, float duration) const;

    TweenHandle Scale(Vec3 to, float duration) const;
    TweenHandle Scale(float uniform, float duration) const { return Scale(Vec3(uniform), duration); }
    TweenHandle ScaleX(float x, float duration) const;
    TweenHandle ScaleY(float y, float duration) const;

    TweenHandle Rotate(Vec3 degrees, float duration, TurnMode mode = TurnMode::Short) const;
    TweenHandle LocalRotate(Vec3 degrees, float duration, TurnMode mode = TurnMode::Short) const;

    TweenHandle PunchPosition(Vec3 punch, float duration, int vibrato = 10, float elasticity = 1) const;
    TweenHandle PunchScale(Vec3 punch, float duration, int vibrato = 10, float elasticity = 1) const;
    TweenHandle PunchRotation(Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1) const;

    /// A float strength shakes in the xy plane.
    TweenHandle ShakePosition(float duration, float strength, int vibrato = 10, float randomness = 90,
                              bool fadeOut = true) const;
    TweenHandle ShakePosition(float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                              bool fadeOut = true) const;
    TweenHandle ShakeScale(float duration, float strength, int vibrato = 10, float randomness = 90,
                           bool fadeOut = true) const;
    TweenHandle ShakeScale(float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                           bool fadeOut = true) const;
    /// A float strength turns about z only, in degrees.
    TweenHandle ShakeRotation(float duration, float strength, int vibrato = 10, float randomness = 90,
                              bool fadeOut = true) const;
    TweenHandle ShakeRotation(float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                              bool fadeOut = true) const;

    /// Hops to `to`: `jumps` hops rising `power` units (world y).
    TweenHandle Jump(Vec3 to, float power, int jumps, float duration) const;
    TweenHandle LocalJump(Vec3 to, float power, int jumps, float duration) const;

    /// Through `points` at an even speed; with `orient` the object turns (about z) to face its way.
    TweenHandle Path(std::vector<Vec3> points, float duration, PathShape shape = PathShape::Linear,
                     bool orient = false) const;
    TweenHandle LocalPath(std::vector<Vec3> points, float duration, PathShape shape = PathShape::Linear,
                          bool orient = false) const;

private:
    ValueTweens<Vec3> Position() const;
    ValueTweens<Vec3> LocalPosition() const;
    ValueTweens<Vec3> LocalScale() const;
    ValueTweens<Vec3> Euler() const;
    ValueTweens<Vec3> LocalEuler() const;
    /// One axis alone, the other axes left to whatever else moves them.
    ValueTweens<float> PositionAxis(int axis, bool local) const;
    ValueTweens<float> ScaleAxis(int axis) const;
    ValueTweens<float> LocalEulerZ() const;
    TweenHandle Turn(const ValueTweens<Vec3>& angles, Vec3 degrees, float duration, TurnMode mode) const;
    ValueTweens<Vec3>::Setter Heading(bool local) const;

    SceneObject* _object;  // only reached while the object lives: its tweens die with it
    TweenTarget _target;
};
