/*
 * Records where a moving head has been and draws a line through it, newest point first. Update
 * drops expired points before adding new ones.
 */
#include "platform/TrailPath.h"

#include <algorithm>

void TrailPath::Update(Vec3 head, float now) {
    // Points are stored oldest first, so the expired ones form a prefix.
    auto expired = std::find_if(_points.begin(), _points.end(),
                                [&](const Point& p) { return now - p.time < settings.time; });
    _points.erase(_points.begin(), expired);
    if (settings.emitting) {
        float gap = std::max(settings.minVertexDistance, 0.0f);
        if (_points.empty() || glm::distance(_points.back().position, head) >= gap)
            _points.push_back({head, now});
    }
    // Kept even when no point was added, so the line reaches the head between recorded points.
    _head = head;
    _hasHead = settings.emitting || !_points.empty();
}

void TrailPath::Clear() {
    _points.clear();
    _hasHead = false;
}

void TrailPath::Build(Geometry& out) const {
    _scratch.clear();
    if (_hasHead && settings.emitting) _scratch.push_back(_head);
    for (auto p = _points.rbegin(); p != _points.rend(); ++p) _scratch.push_back(p->position);
    LineStyle style = settings.style;
    style.worldSpace = true;
    style.loop = false;
    // The points are already in world space, hence the identity matrix.
    LineShape::Build(_scratch, style, Mat4(1), out);
}
