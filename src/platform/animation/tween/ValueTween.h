#pragma once
// A tween of one value (float, Vec2, Vec3 or a colour) reached through a getter and a setter.
#include <functional>
#include <vector>

#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/animation/tween/TweenNode.h"
#include "platform/scene/RecycledBlocks.h"

/// How a path tween joins its points: straight lines with sharp corners, or a curve through them all.
ENUM(PathShape, Linear, Smooth)

template <class T>
class ValueTween final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    enum class Motion : uint8_t {
        To,     // from the start value to `end`
        Punch,  // out by `end` and back, swinging and settling where it started
        Shake,  // random offsets up to `end` (the strength), back where it started
        Jump,   // to `end` in `jumps` hops of `jumpPower` upwards (y)
        Path,   // through `points`, at an even speed along the way
    };

    ValueTween(TweenSystem& system, TweenTarget target, Getter get, Setter set);

    Motion motion = Motion::To;
    T end{};
    int vibrato = 10;       // punch: swings each way; shake: direction changes
    float elasticity = 1;   // punch: how far the back swings go past the start, 0..1
    float randomness = 90;  // shake: degrees by which a new direction may turn from straight back
    bool fadeOut = true;    // shake: settles as it goes
    float jumpPower = 0;    // jump: height of a hop, world units
    int jumps = 1;
    std::vector<T> points;  // path: the points after the start value
    PathShape shape = PathShape::Linear;
    Setter orient;              // path: receives the direction of travel each update
    bool shortestTurn = false;  // angles in degrees: turns the short way round, never past 180

    bool Drives(uint64_t key) const override { return key != 0 && _target.key == key; }
    bool Alive() const override { return _target.IsAlive() && owner.IsAlive(); }
    std::string Where() const override { return _target.key ? _target.Describe() : TweenNode::Where(); }
    void MakeFrom() override;
    bool CanApplyEarly() const override { return true; }

    const T& StartValue() const { return _start; }

protected:
    void Begin() override;
    void Render(int64_t loop, double local) override;
    void RestoreStart() override { _set(_start); }

private:
    T PunchOffset(float p) const;
    T ShakeOffset(float p) const;
    void MakeShake();
    void MakePath();
    T PathPoint(float fraction, T* direction) const;

    TweenTarget _target;
    Getter _get;
    Setter _set;
    T _start{};
    T _to{};
    bool _startGiven = false;
    // Made at each start; their memory is kept for the next tween, as the node's own is.
    std::vector<T, RecycledAllocator<T>> _shake;          // offsets visited in turn, start to start
    std::vector<T, RecycledAllocator<T>> _route;          // the start value, then the points
    std::vector<float, RecycledAllocator<float>> _along;  // distance along the route at each sample
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec2>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Vec4>;
