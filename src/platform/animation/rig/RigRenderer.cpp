#include "platform/animation/rig/RigRenderer.h"

#include "platform/RenderPass.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"
#include "platform/render/RenderAssetLoaders.h"

const RigSpriteRegion* RigRenderer::Atlas::FindSprite(std::string_view name) const {
    const Sprite* sprite = _owner.FindSprite(name);
    if (!sprite) return nullptr;
    _region = {sprite->uvMin, sprite->uvMax};
    return &_region;
}

const Sprite* RigRenderer::FindSprite(std::string_view name) const {
    // A released runtime page takes its sprites with it: look every name up again.
    if (_pagesGeneration != RuntimePagesGeneration()) {
        _sprites.clear();
        _pagesGeneration = RuntimePagesGeneration();
    }
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    // Remembered either way, so that a missing sprite costs one look-up and not one a frame.
    const Sprite* sprite = Resources::TryLoad<Sprite>(name);
    _sprites.emplace(std::string(name), sprite);
    return sprite;
}

bool RigRenderer::BuildList() const {
    auto* animation = Object().GetComponent<RigAnimation>();
    if (!animation || !animation->rig) {
        _list.Clear();
        return false;
    }
    Atlas atlas(*this);
    BuildRigDrawList(animation->Rig().Pose(), &atlas, _list);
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
