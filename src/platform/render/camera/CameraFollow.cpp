/*
 * Keeps a list of weighted targets and eases one position toward their midpoint. Given a duration,
 * Add and Remove only set how fast a weight changes; Advance does the changing, so fades stand
 * still unless it runs. The caller keeps smoothTime, the bounds and halfView up to date before
 * Advance, Snap or Clamp.
 */
#include "platform/render/camera/CameraFollow.h"

#include <algorithm>
#include <cmath>

CameraFollow::Target* CameraFollow::Find(uint64_t key) {
    for (auto& t : _targets)
        if (t.key == key) return &t;
    return nullptr;
}

bool CameraFollow::Has(uint64_t key) const {
    return std::any_of(_targets.begin(), _targets.end(), [key](const Target& t) { return t.key == key; });
}

// A key already present keeps its weight, so adding a target that is fading out turns the fade
// round from where it stands: at weight 0.4, added over 2 seconds, it reaches 1 after 1.2 seconds.
void CameraFollow::Add(uint64_t key, Vec2 position, Vec2 influence, float seconds, Vec2 offset) {
    Target* t = Find(key);
    if (!t) {
        _targets.push_back({});
        t = &_targets.back();
        t->key = key;
        t->weight = seconds > 0 ? 0.0f : 1.0f;
    }
    t->position = position;
    t->influence = glm::max(influence, Vec2(0));
    t->offset = offset;
    if (seconds > 0) {
        t->weightSpeed = 1.0f / seconds;
    } else {
        t->weight = 1;
        t->weightSpeed = 0;
    }
}

void CameraFollow::Remove(uint64_t key, float seconds) {
    Target* t = Find(key);
    if (!t) return;
    if (seconds > 0)
        t->weightSpeed = -1.0f / seconds;
    else
        Drop(key);
}

void CameraFollow::RemoveAll(float seconds) {
    if (!(seconds > 0)) {
        _targets.clear();
        return;
    }
    for (auto& t : _targets) t.weightSpeed = -1.0f / seconds;
}

void CameraFollow::Drop(uint64_t key) {
    std::erase_if(_targets, [key](const Target& t) { return t.key == key; });
}

void CameraFollow::SetPosition(uint64_t key, Vec2 p) {
    if (Target* t = Find(key)) t->position = p;
}

Vec2 CameraFollow::TargetsMidpoint() const {
    Vec2 sum{0}, pull{0};
    for (const auto& t : _targets) {
        const Vec2 w = t.influence * t.weight;
        sum += (t.position + t.offset) * w;
        pull += w;
    }
    return {pull.x > 0 ? sum.x / pull.x : position.x, pull.y > 0 ? sum.y / pull.y : position.y};
}

Vec2 CameraFollow::Midpoint() const {
    Vec2 sum{0}, pull{0};
    for (const auto& t : _targets) {
        const Vec2 w = t.influence * t.weight;
        sum += (t.position + t.offset) * w;
        pull += w;
    }
    Vec2 m;
    // One target at x 100 with pull 0.25 and the camera at 20 gives 25 + 0.75 * 20 = 40; two at 0
    // and 100 with full pull give 100 / 2 = 50.
    for (int axis = 0; axis < 2; ++axis) {
        if (pull[axis] <= 0)
            m[axis] = position[axis];
        else if (pull[axis] >= 1)
            m[axis] = sum[axis] / pull[axis];
        else
            m[axis] = sum[axis] + (1 - pull[axis]) * position[axis];
    }
    return m;
}

Vec2 CameraFollow::Clamp(Vec2 p) const {
    if (!useBounds) return p;
    for (int axis = 0; axis < 2; ++axis) {
        const float lo = boundsMin[axis] + halfView[axis];
        const float hi = boundsMax[axis] - halfView[axis];
        // A view wider than the bounds sits on their middle rather than jittering between the edges.
        p[axis] = lo > hi ? (boundsMin[axis] + boundsMax[axis]) * 0.5f : std::clamp(p[axis], lo, hi);
    }
    return p;
}

void CameraFollow::Advance(float seconds) {
    seconds = std::max(0.0f, seconds);
    for (auto& t : _targets) t.weight = std::clamp(t.weight + t.weightSpeed * seconds, 0.0f, 1.0f);
    const Vec2 goal = Clamp(Midpoint());
    // A target at weight 0 pulls nothing, so dropping it leaves the goal true. The speed test
    // spares one just added, which also starts at 0.
    std::erase_if(_targets, [](const Target& t) { return t.weightSpeed < 0 && t.weight <= 0; });
    const float k = smoothTime > 0 ? 1.0f - std::exp(-seconds / smoothTime) : 1.0f;
    position = Clamp(position + (goal - position) * k);
}

// Leaves out the camera's share, so a lone target at weight 0.25 is centred at once; at weight 0
// it pulls nothing and the camera stays.
void CameraFollow::Snap() { position = Clamp(TargetsMidpoint()); }
