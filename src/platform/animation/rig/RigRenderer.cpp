/*
 * Rebuilds a draw list from the animation's current pose, carries its vertices into world space
 * and gives them out as geometry. BuildShape gathers every item into one shape, while Submit
 * starts a new one wherever the texture changes. Both call BuildList first, because AppendItem
 * reads the shared list it fills.
 */
#include "platform/animation/rig/RigRenderer.h"

#include "platform/RenderPass.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

bool RigRenderer::BuildList() const {
    auto* animation = Object().GetComponent<RigAnimation>();
    if (!animation || !animation->rig) {
        _list.Clear();
        return false;
    }
    BuildRigDrawList(animation->Rig().Pose(), &_sprites, _list);
    return !_list.items.empty();
}

void RigRenderer::AppendItem(const RigDrawItem& item, Geometry& out) const {
    const Mat4& world = Object().WorldMatrix();
    auto base = static_cast<uint32_t>(out.vertices.size());
    for (uint32_t v = item.firstVertex; v < item.firstVertex + item.vertexCount; ++v) {
        const RigVertex& rv = _list.vertices[v];
        DrawVertex dv;
        dv.position = Vec3(world * Vec4(rv.position, 0, 1));
        dv.uv = rv.uv;
        dv.color = ColorBytes(rv.color);
        out.vertices.push_back(dv);
    }
    // List indices count from the list's first vertex and are moved to where the item's vertices
    // landed: with firstVertex 8 and base 4, index 9 becomes 5.
    for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i)
        out.indices.push_back(base + _list.indices[i] - item.firstVertex);
}

void RigRenderer::BuildShape(Geometry& out) const {
    if (!BuildList()) return;
    for (const RigDrawItem& item : _list.items) AppendItem(item, out);
}

void RigRenderer::Submit(RenderPass& pass) {
    if (!BuildList()) return;
    DrawState state = State(pass);
    size_t at = 0;
    // The inner loop takes at least the item that chose the texture, so each round moves on. Pages
    // A, A, B, A make three submissions, as merging the last A would break slot order.
    while (at < _list.items.size()) {
        const Texture* texture = FindSprite(_list.items[at].sprite)->texture;
        pass.scratch.Clear();
        // A run of slots on one page goes as one shape; the queue keeps submissions of equal sort keys
        // in order, so the draw order of the slots holds across runs.
        for (; at < _list.items.size(); ++at) {
            const RigDrawItem& item = _list.items[at];
            if (FindSprite(item.sprite)->texture != texture) break;
            AppendItem(item, pass.scratch);
        }
        state.texture = texture;
        if (!pass.scratch.Empty()) pass.queue.Submit(state, pass.scratch);
    }
}
