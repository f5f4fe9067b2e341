#pragma once
// The ribbon left behind a moving point. Points are dropped every `minVertexDistance` of movement and
// live `time` seconds; the style's start is at the head (newest), its end at the tail.
#include <vector>

#include "platform/DrawVertex.h"
#include "platform/LineShape.h"

struct TrailSettings {
    float time = 1;                  // seconds a point lasts
    float minVertexDistance = 0.5f;  // world units between dropped points
    LineStyle style;
    bool emitting = true;  // false: no new points, the old ones still fade out
};

class TrailPath {
public:
    // Room for the points of a usual trail is kept from the start, so that one coming on in the
    // middle of play (a jet's at launch) does not allocate as it grows.
    TrailPath() {
        _points.reserve(kUsualPoints);
        _scratch.reserve(kUsualPoints + 1);
    }
    TrailSettings settings;

    /// Moves the head to `head` at game time `now` (seconds) and retires expired points.
    void Update(Vec3 head, float now);
    void Clear();
    /// Points kept, the head not counted.
    size_t PointCount() const { return _points.size(); }
    void Build(Geometry& out) const;

private:
    struct Point {
        Vec3 position;
        float time;
    };
    static constexpr size_t kUsualPoints = 128;
    std::vector<Point> _points;  // oldest first
    Vec3 _head{0};
    bool _hasHead = false;
    mutable std::vector<Vec3> _scratch;
};
