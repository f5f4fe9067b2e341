/*
 * Holds what all renderers share: their place in the global list, material values set on one
 * renderer alone, and the sort key they are drawn by. For each camera, Submit has the subclass
 * build its shape, State gathers material, texture, colour and key, and both go to the draw queue.
 * Group and layer look-ups are cached in the renderer and checked against version counters, so an
 * unchanged scene does not repeat them.
 */
#include "platform/Renderer.h"

#include <set>

#include "platform/Log.h"
#include "platform/Project.h"
#include "platform/RenderPass.h"
#include "platform/SceneObject.h"
#include "platform/SortingGroup.h"
#include "platform/render/RendererList.h"
#include "platform/render/Visibility.h"
#include "platform/scene/ParentChanges.h"

namespace RendererList {
std::vector<Renderer*>& Renderers() {
    static std::vector<Renderer*> list;
    return list;
}
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace RendererList

int RenderPass::LayerRank(std::string_view name) const {
    int rank = ProjectSettings::SortingLayer(name);
    // A negative rank means the project does not list the layer.
    if (rank >= 0) return rank;
    // Said once per name: a misspelt layer otherwise only shows as a sprite in the wrong place.
    static std::set<std::string, std::less<>> told;
    if (told.find(name) == told.end()) {
        told.emplace(name);
        Log::Warning("sorting layer '{}' is not in project.yaml; drawn as Default", name);
    }
    // If the project has no Default layer either, rank 0 is used.
    rank = ProjectSettings::SortingLayer("Default");
    return rank < 0 ? 0 : rank;
}

Renderer::Renderer() { RendererList::Renderers().push_back(this); }
// The list holds plain pointers, so a renderer left in it would be called after its death by the
// next frame's loops.
Renderer::~Renderer() {
    RendererList::Remove(RendererList::Renderers(), this);
    VisibilitySystem::Forget(this);
}

// These two values live in the renderer and travel in its DrawState, so setting them makes no
// material copy. Any other name does.
void Renderer::SetMaterialFloat(std::string_view name, float value) {
    if (name == "_Cutoff")
        _cutoff = value;
    else if (name == "_Hue")
        _hue = value;
    else
        OwnMaterial().SetFloat(name, value);
}

float Renderer::GetMaterialFloat(std::string_view name) const {
    if (name == "_Cutoff" && _cutoff) return *_cutoff;
    if (name == "_Hue" && _hue) return *_hue;
    const Material* m = DrawMaterial();
    return m ? m->GetFloat(name) : 0.0f;
}

void Renderer::SetMaterialColor(std::string_view name, Color value) { OwnMaterial().SetColor(name, value); }

void Renderer::SetMaterialTextureOffset(std::string_view name, Vec2 offset) {
    OwnMaterial().SetTextureOffset(name, offset);
}

// Copies the shared material at the first change, so that other users of it keep their look. Once
// `material` points elsewhere, the next change starts from a new copy and values set on the old
// one are lost.
Material& Renderer::OwnMaterial() {
    if (!_own || _ownFrom != material) {
        _own = std::make_unique<Material>(material ? material->Copy(material->Name() + " (own)")
                                                   : Material("SpriteUnlit (own)"));
        _ownFrom = material;
    }
    return *_own;
}

const Material* Renderer::DrawMaterial() const {
    // A copy made from another material is passed over but kept: after switching from A to B and
    // back to A with no change in between, A's copy is drawn again.
    if (_own && _ownFrom == material) return _own.get();
    return material;
}

Bounds Renderer::WorldBounds() const {
    // Room for a large burst of particles from the start, so that a look at one in play allocates
    // nothing.
    thread_local Geometry scratch = [] {
        Geometry room;
        room.vertices.reserve(4096);
        room.indices.reserve(6144);
        return room;
    }();
    scratch.Clear();
    BuildShape(scratch);
    return scratch.ComputeBounds();
}

DrawState Renderer::State(const RenderPass& pass) const {
    DrawState s;
    s.material = DrawMaterial();
    s.texture = ShapeTexture();
    s.color = ShapeColor();
    s.mask = ShapeMask();
    s.cutoff = _cutoff;
    s.hue = _hue;
    const SceneObject& o = Object();
    float z = o.Position().z;
    // Looked for again only once some object changed its parent or a group came or went: moving
    // objects keep theirs.
    if (!_groupKnown || _groupSeenVersion != ParentChanges() ||
        _groupSeenGeneration != SortingGroup::Generation()) {
        _group = o.GetComponentInParent<SortingGroup>();
        _groupSeenVersion = ParentChanges();
        _groupSeenGeneration = SortingGroup::Generation();
        _groupKnown = true;
    }
    const SortingGroup* group = _group;
    // The group is asked each time whether it is active, so switching it on or off needs no new
    // search. The group's layer, order and depth come first in the key, the renderer's own after
    // them: order 50 inside a group of order 2 gives 2 in the second place and 50 in the fifth.
    if (group && group->IsActive())
        s.key = {Rank(pass, _groupLayer, group->sortingLayer),
                 group->sortingOrder,
                 group->Object().Position().z,
                 Rank(pass, _layer, sortingLayer),
                 sortingOrder,
                 z};
    else
        s.key = {Rank(pass, _layer, sortingLayer), sortingOrder, z};
    return s;
}

int Renderer::Rank(const RenderPass& pass, RankedLayer& cache, const std::string& name) const {
    // The settings version is compared too, since a reloaded project may rank the same name
    // differently.
    if (!cache.known || cache.settings != ProjectSettings::Version() || cache.name != name) {
        cache.rank = pass.LayerRank(name);
        cache.name = name;  // allocates only for a name longer than the short-string buffer
        cache.settings = ProjectSettings::Version();
        cache.known = true;
    }
    return cache.rank;
}

void Renderer::Submit(RenderPass& pass) {
    // The buffer is shared by all renderers of the pass and still holds the previous one's shape.
    // An empty shape queues nothing and skips the work of State.
    pass.scratch.Clear();
    BuildShape(pass.scratch);
    if (!pass.scratch.Empty()) pass.queue.Submit(State(pass), pass.scratch);
}
