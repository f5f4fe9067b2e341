#include "platform/CanvasRig.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

SkeletalRig* CanvasRig::Rig() const {
    auto* animation = Object().GetComponent<RigAnimation>();
    if (!animation || !animation->rig) return nullptr;
    return &animation->Rig();
}

const RigDrawList* CanvasRig::BuildList() const {
    SkeletalRig* rig = Rig();
    if (!rig || !rig->HasData()) {
        _list.Clear();
        return nullptr;
    }
    BuildRigDrawList(rig->Pose(), &_sprites, _list);
    if (_list.items.empty()) return nullptr;
    _flipped = rig->FlipX();
    if (_fitData != rig->Data().get()) {
        Vec2 lo = _list.vertices.front().position, hi = lo;
        for (const RigVertex& v : _list.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        // Kept unflipped: the flip mirrors about the rig's origin, and ToRect mirrors the box back.
        if (_flipped) {
            float l = -hi.x;
            hi.x = -lo.x;
            lo.x = l;
        }
        _fit = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        _fitData = rig->Data().get();
    }
    return &_list;
}

Vec2 CanvasRig::ToRect(Vec2 rigPoint, const Rect& rect) const {
    Vec2 center = _fit.Center();
    if (_flipped) center.x = -center.x;
    // A figure of no width or height (a single line) fits by its other side alone.
    float sx = _fit.width > 0 ? rect.width / _fit.width : 0;
    float sy = _fit.height > 0 ? rect.height / _fit.height : 0;
    float scale = sx > 0 && sy > 0 ? std::min(sx, sy) : std::max(sx, sy);
    return rect.Center() + (rigPoint - center) * scale;
}
