/*
 * Offers the tweens of a scene object's transform. Small accessors pair a getter and a setter for
 * one property, or one axis of it, with the object's tween target. The public calls pick an
 * accessor and hand the motion to ValueTweens, so the blending, punching and shaking happen there.
 * World and local versions differ only in the accessor they use, and everything on one object
 * shares one target.
 */
#include "platform/animation/tween/TransformTweens.h"

#include <cmath>
#include <numbers>

#include "platform/SceneObject.h"
#include "platform/animation/tween/SceneTweenTarget.h"

// The target carries the object's id beside the raw pointer, which is how the end of the object
// can be noticed.
TransformTweens::TransformTweens(SceneObject& object) : _object(&object), _target(TweenTargetOf(object)) {}

ValueTweens<Vec3> TransformTweens::Position() const {
    // The lambdas copy the object pointer and do not capture this: a TransformTweens is usually a
    // temporary, gone by the end of the statement, while the tween goes on calling them. The other
    // accessors do the same.
    SceneObject* o = _object;
    return {_target, [o] { return o->Position(); }, [o](const Vec3& v) { o->SetPosition(v); }};
}
ValueTweens<Vec3> TransformTweens::LocalPosition() const {
    SceneObject* o = _object;
    return {_target, [o] { return o->LocalPosition(); }, [o](const Vec3& v) { o->SetLocalPosition(v); }};
}
ValueTweens<Vec3> TransformTweens::LocalScale() const {
    SceneObject* o = _object;
    return {_target, [o] { return o->LocalScale(); }, [o](const Vec3& v) { o->SetLocalScale(v); }};
}
// Angles are handled as a plain Vec3 in degrees, so a blend over them knows nothing of wrapping at
// 360.
ValueTweens<Vec3> TransformTweens::Euler() const {
    SceneObject* o = _object;
    return {_target, [o] { return o->Euler(); }, [o](const Vec3& v) { o->SetEuler(v); }};
}
ValueTweens<Vec3> TransformTweens::LocalEuler() const {
    SceneObject* o = _object;
    return {_target, [o] { return o->LocalEuler(); }, [o](const Vec3& v) { o->SetLocalEuler(v); }};
}

// The axis indexes a Vec3, so it has to be 0, 1 or 2.
ValueTweens<float> TransformTweens::PositionAxis(int axis, bool local) const {
    SceneObject* o = _object;
    if (local)
        return {_target, [o, axis] { return o->LocalPosition()[axis]; },
                [o, axis](const float& v) {
                    // The vector is read again at each write and only one component replaced, so
                    // LocalMoveX and LocalMoveY can run together. If the x tween writes 3 while y
                    // has reached 5, the result keeps that 5. Holding on to a vector from the
                    // start would undo the other tween's work.
                    Vec3 p = o->LocalPosition();
                    p[axis] = v;
                    o->SetLocalPosition(p);
                }};
    return {_target, [o, axis] { return o->Position()[axis]; },
            [o, axis](const float& v) {
                // The same read and write back, here on the world position.
                Vec3 p = o->Position();
                p[axis] = v;
                o->SetPosition(p);
            }};
}
ValueTweens<float> TransformTweens::ScaleAxis(int axis) const {
    SceneObject* o = _object;
    return {_target, [o, axis] { return o->LocalScale()[axis]; },
            [o, axis](const float& v) {
                Vec3 s = o->LocalScale();
                s[axis] = v;
                o->SetLocalScale(s);
            }};
}
ValueTweens<float> TransformTweens::LocalEulerZ() const {
    SceneObject* o = _object;
    return {_target, [o] { return o->LocalEuler().z; },
            [o](const float& v) {
                // Keeps whatever x and y angles the object has at this moment.
                Vec3 e = o->LocalEuler();
                e.z = v;
                o->SetLocalEuler(e);
            }};
}

TweenHandle TransformTweens::Move(Vec3 to, float duration) const { return Position().To(to, duration); }
TweenHandle TransformTweens::MoveX(float x, float duration) const {
    return PositionAxis(0, false).To(x, duration);
}
TweenHandle TransformTweens::MoveY(float y, float duration) const {
    return PositionAxis(1, false).To(y, duration);
}
// Aims in the parent's space, so the object still travels along when its parent moves.
TweenHandle TransformTweens::LocalMove(Vec3 to, float duration) const {
    return LocalPosition().To(to, duration);
}
TweenHandle TransformTweens::LocalMoveX(float x, float duration) const {
    return PositionAxis(0, true).To(x, duration);
}
TweenHandle TransformTweens::LocalMoveY(float y, float duration) const {
    return PositionAxis(1, true).To(y, duration);
}

TweenHandle TransformTweens::Scale(Vec3 to, float duration) const { return LocalScale().To(to, duration); }
TweenHandle TransformTweens::ScaleX(float x, float duration) const { return ScaleAxis(0).To(x, duration); }
TweenHandle TransformTweens::ScaleY(float y, float duration) const { return ScaleAxis(1).To(y, duration); }

// The caller chooses world or local angles by the accessor it passes in; the mode decides only how
// degrees is understood.
TweenHandle TransformTweens::Turn(const ValueTweens<Vec3>& angles, Vec3 degrees, float duration,
                                  TurnMode mode) const {
    switch (mode) {
        case TurnMode::Short:
            return angles.Turn(degrees, duration);
        case TurnMode::AsGiven:
            // The numbers are blended as they stand, so going from 350 to 10 passes back through
            // 180, and a goal of 720 makes full turns.
            return angles.To(degrees, duration);
        case TurnMode::By:
            // Here degrees is an offset from the start value and not a goal: 90 from a start of 30
            // ends at 120.
            return angles.To(degrees, duration).Relative();
    }
    // A mode that matches no case starts no tween and gives an empty handle.
    return {};
}
TweenHandle TransformTweens::Rotate(Vec3 degrees, float duration, TurnMode mode) const {
    return Turn(Euler(), degrees, duration, mode);
}
TweenHandle TransformTweens::LocalRotate(Vec3 degrees, float duration, TurnMode mode) const {
    return Turn(LocalEuler(), degrees, duration, mode);
}

// The three punches work on local values, so a parent that moves, turns or scales meanwhile
// carries the wobble along.
TweenHandle TransformTweens::PunchPosition(Vec3 punch, float duration, int vibrato, float elasticity) const {
    return LocalPosition().Punch(punch, duration, vibrato, elasticity);
}
TweenHandle TransformTweens::PunchScale(Vec3 punch, float duration, int vibrato, float elasticity) const {
    return LocalScale().Punch(punch, duration, vibrato, elasticity);
}
TweenHandle TransformTweens::PunchRotation(Vec3 degrees, float duration, int vibrato,
                                           float elasticity) const {
    return LocalEuler().Punch(degrees, duration, vibrato, elasticity);
}

TweenHandle TransformTweens::ShakePosition(float duration, float strength, int vibrato, float randomness,
                                           bool fadeOut) const {
    // A single strength shakes in the x-y plane and leaves z alone: 0.5 becomes (0.5, 0.5, 0).
    // Passing a Vec3 is what selects the overload below; a plain float would call this one again.
    return ShakePosition(duration, Vec3(strength, strength, 0), vibrato, randomness, fadeOut);
}
TweenHandle TransformTweens::ShakePosition(float duration, Vec3 strength, int vibrato, float randomness,
                                           bool fadeOut) const {
    return LocalPosition().Shake(duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle TransformTweens::ShakeScale(float duration, float strength, int vibrato, float randomness,
                                        bool fadeOut) const {
    // One strength goes to all three axes here, unlike the position shake, so the object swells
    // and shrinks evenly in depth too.
    return ShakeScale(duration, Vec3(strength), vibrato, randomness, fadeOut);
}
TweenHandle TransformTweens::ShakeScale(float duration, Vec3 strength, int vibrato, float randomness,
                                        bool fadeOut) const {
    return LocalScale().Shake(duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle TransformTweens::ShakeRotation(float duration, float strength, int vibrato, float randomness,
                                           bool fadeOut) const {
    // A single strength shakes only the z angle and writes through LocalEulerZ, so tweens on the
    // other two angles are not disturbed.
    return LocalEulerZ().Shake(duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle TransformTweens::ShakeRotation(float duration, Vec3 strength, int vibrato, float randomness,
                                           bool fadeOut) const {
    // This overload writes all three angles at each step, even those whose strength is 0.
    return LocalEuler().Shake(duration, strength, vibrato, randomness, fadeOut);
}

// Power and the number of jumps are passed on unchanged; only the space of the goal differs from
// LocalJump.
TweenHandle TransformTweens::Jump(Vec3 to, float power, int jumps, float duration) const {
    return Position().Jump(to, power, jumps, duration);
}
TweenHandle TransformTweens::LocalJump(Vec3 to, float power, int jumps, float duration) const {
    return LocalPosition().Jump(to, power, jumps, duration);
}

// Builds a setter that takes a direction of travel instead of a value and turns the object to face
// it. The flag has to match the space of the path's points, or the heading would be off by the
// parent's rotation.
ValueTweens<Vec3>::Setter TransformTweens::Heading(bool local) const {
    SceneObject* o = _object;
    return [o, local](const Vec3& direction) {
        // Zero degrees faces along +x: (1, 1) gives 45, (0, 1) gives 90 and (-1, 0) gives 180. A
        // zero direction gives 0, as atan2(0, 0) does.
        const float degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
        // Only z follows the path; the x and y angles are read now and written back.
        Vec3 e = local ? o->LocalEuler() : o->Euler();
        e.z = degrees;
        local ? o->SetLocalEuler(e) : o->SetEuler(e);
    };
}
TweenHandle TransformTweens::Path(std::vector<Vec3> points, float duration, PathShape shape,
                                  bool orient) const {
    // Without orient an empty setter goes along and the rotation is left alone.
    return Position().Path(std::move(points), duration, shape, orient ? Heading(false) : nullptr);
}
TweenHandle TransformTweens::LocalPath(std::vector<Vec3> points, float duration, PathShape shape,
                                       bool orient) const {
    // The points are local here, so the heading is written to the local angles as well.
    return LocalPosition().Path(std::move(points), duration, shape, orient ? Heading(true) : nullptr);
}
