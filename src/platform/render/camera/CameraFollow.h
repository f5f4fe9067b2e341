#pragma once
// Where a follow camera wants to be: the weighted midpoint of its targets, reached with smoothing and
// kept inside bounds. Targets are keyed by the caller, who hands in their positions every update.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

class CameraFollow {
public:
    struct Target {
        uint64_t key = 0;
        Vec2 position{0};      // world, without the offset
        Vec2 influence{1, 1};  // pull on x and on y; 0 leaves that axis alone
        Vec2 offset{0};
        float weight = 1;       // grows from 0 to 1 on arrival and back to 0 on leaving
        float weightSpeed = 0;  // per second; positive arriving, negative leaving
    };

    CameraFollow() { _targets.reserve(8); }

    /// Adds a target, or changes one already there, reaching full pull over `seconds`.
    void Add(uint64_t key, Vec2 position, Vec2 influence, float seconds, Vec2 offset);
    /// Lets the target go over `seconds`; 0 drops it at once.
    void Remove(uint64_t key, float seconds);
    void RemoveAll(float seconds);
    /// Forgets a target whose object is gone.
    void Drop(uint64_t key);
    void SetPosition(uint64_t key, Vec2 position);

    /// Moves on by `seconds`: weights change, the camera eases toward the midpoint and stays in bounds.
    void Advance(float seconds);
    /// Puts the camera on the midpoint (in bounds) at once.
    void Snap();

    /// The targets' midpoint by weight and influence, axis by axis; an axis nothing pulls on keeps the
    /// camera's own coordinate. While the pulls add up to less than 1 the camera's position takes the
    /// rest, so a target added over a duration draws the camera over gradually.
    Vec2 Midpoint() const;
    /// Only the targets, with no share for the camera; the camera's position when none pull.
    Vec2 TargetsMidpoint() const;

    Vec2 position{0};
    /// Seconds to cover most of the way (63%) to the midpoint; 0 follows at once.
    float smoothTime = 0.25f;
    bool useBounds = false;
    Vec2 boundsMin{0}, boundsMax{0};
    /// Half the view's width and height in world units, to keep the whole view inside the bounds.
    Vec2 halfView{0};

    const std::vector<Target>& Targets() const { return _targets; }
    bool Has(uint64_t key) const;
    /// `p` moved so that the view around it lies in the bounds.
    Vec2 Clamp(Vec2 p) const;

private:
    Target* Find(uint64_t key);
    std::vector<Target> _targets;
};
