#include "platform/PathTerrain.h"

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
    if (!_mesh.FillClean())
        Log::Warning("{}: the terrain's outline crosses itself; its fill is drawn as well as it goes",
                     Object().Path());
}

void PathTerrain::RecreateCollider() {
    auto* collider = Object().GetComponent<EdgeCollider2D>();
    if (!collider) collider = Object().AddComponent<EdgeCollider2D>();
    if (theme) {
        collider->friction = theme->friction;
        collider->bounciness = theme->bounciness;
    }
    collider->loop = closed;
    collider->SetPoints(_mesh.Outline());
}

void PathTerrain::OnCreate() {
    Build();
    RecreateCollider();
}

void PathTerrain::AppendPart(size_t part, Geometry& out) const {
    const Geometry& g = _mesh.Parts()[part].geometry;
    const Mat4& world = Object().WorldMatrix();
    auto base = static_cast<uint32_t>(out.vertices.size());
    for (DrawVertex v : g.vertices) {
        v.position = Vec3(world * Vec4(v.position, 1));
        out.vertices.push_back(v);
    }
    for (uint32_t i : g.indices) out.indices.push_back(base + i);
}

void PathTerrain::BuildShape(Geometry& out) const {
    for (size_t i = 0; i < _mesh.Parts().size(); ++i) AppendPart(i, out);
}

void PathTerrain::Submit(RenderPass& pass) {
    // One shape per texture, fill first: the queue keeps their order and merges those that share one.
    DrawState state = State(pass);
    for (size_t i = 0; i < _mesh.Parts().size(); ++i) {
        pass.scratch.Clear();
        AppendPart(i, pass.scratch);
        state.texture = _mesh.Parts()[i].texture;
        if (!pass.scratch.Empty()) pass.queue.Submit(state, pass.scratch);
    }
}
