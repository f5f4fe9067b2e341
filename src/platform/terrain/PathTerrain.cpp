/*
 * Turns a list of authored points into terrain that is drawn and collided with. Build makes the
 * mesh in the object's own space and marks the world-space copy stale; editing the points alone
 * changes nothing drawn. Drawing, shape and bounds queries all go through WorldParts, which
 * transforms the mesh again only after a rebuild or a change of the transform's version.
 */
#include "platform/PathTerrain.h"

#include <limits>

#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/RenderPass.h"
#include "platform/SceneObject.h"
#include "platform/terrain/AutoPoint.h"

void PathTerrain::AddPoint(Vec2 point) { points.push_back(point); }

void PathTerrain::AddAutoPoint(Vec2 point) {
    size_t at = AutoPoint::InsertIndex(points, closed, point);
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(at), point);
}

void PathTerrain::ClearPoints() { points.clear(); }

void PathTerrain::Build() {
    TerrainShape shape{closed, solid, smoothness, margin, static_cast<uint32_t>(seed)};
    _mesh.Build(points, shape, theme);
    _worldStale = true;
    if (!_mesh.FillClean())
        Log::Warning("{}: the terrain's outline crosses itself; its fill is drawn as well as it goes",
                     Object().Path());
}

void PathTerrain::RecreateCollider() {
    auto* collider = Object().GetComponent<EdgeCollider2D>();
    if (!collider) collider = Object().AddComponent<EdgeCollider2D>();
    // Without a theme the collider keeps the friction and bounciness it already has.
    if (theme) {
        collider->friction = theme->friction;
        collider->bounciness = theme->bounciness;
    }
    collider->loop = closed;
    collider->SetPoints(_mesh.Outline());
}

void PathTerrain::OnCreate() {
    Build();
    // Must follow Build, since the collider takes its points from the outline that Build leaves in
    // the mesh.
    RecreateCollider();
}

const std::vector<Geometry>& PathTerrain::WorldParts() const {
    uint32_t version = Object().TransformVersion();
    // Both tests are needed: a rebuild leaves the transform's version alone, and a moved object
    // leaves the mesh alone.
    if (!_worldStale && version == _worldVersion) return _world;
    const Mat4& world = Object().WorldMatrix();
    _world.resize(_mesh.Parts().size());
    _worldBounds.resize(_world.size());
    // Inverted extremes, so the first vertex sets both corners; with no vertices they stay
    // inverted, which is why `any` is tracked.
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    bool any = false;
    for (size_t p = 0; p < _world.size(); ++p) {
        const Geometry& local = _mesh.Parts()[p].geometry;
        Geometry& out = _world[p];
        out.vertices = local.vertices;
        out.indices = local.indices;
        for (DrawVertex& v : out.vertices) {
            v.position = Vec3(world * Vec4(v.position, 1));
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        any = any || !out.vertices.empty();
        _worldBounds[p] = out.ComputeBounds();
    }
    // As the box of the parts' shape together would be: the visibility look asks for it every frame.
    _worldBox = any ? Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f} : Bounds{};
    _worldVersion = version;
    _worldStale = false;
    return _world;
}

void PathTerrain::BuildShape(Geometry& out) const {
    for (const Geometry& part : WorldParts()) {
        // Indices count from the part's own first vertex: after a part of 4 vertices, the next
        // part's index 0 becomes 4.
        auto base = static_cast<uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), part.vertices.begin(), part.vertices.end());
        for (uint32_t i : part.indices) out.indices.push_back(base + i);
    }
}

Bounds PathTerrain::WorldBounds() const {
    // Called for its side effect of bringing _worldBox up to date.
    WorldParts();
    return _worldBox;
}

void PathTerrain::Submit(RenderPass& pass) {
    // One shape per texture, fill first: the queue keeps their order and merges those that share one.
    DrawState state = State(pass);
    const std::vector<Geometry>& parts = WorldParts();
    for (size_t i = 0; i < parts.size(); ++i) {
        // World parts share the mesh parts' indices, so the texture is looked up there.
        state.texture = _mesh.Parts()[i].texture;
        if (!parts[i].Empty()) pass.queue.Submit(state, parts[i], _worldBounds[i]);
    }
}
