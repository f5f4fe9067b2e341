/*
 * Bends child quads by moving their two top vertices, and authors the quad shape this relies on.
 * OnStart pairs each child mesh with a record at the same index; the overlap handlers note on
 * which side the pip entered, bend each quad once it is passed, and start the straightening
 * routine on leaving. The bend lives in _exitOffset, which the routine takes as its starting
 * point.
 */
#include "flight/decor/MovingQuad.h"

#include <algorithm>

#include "platform/Collider2D.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void MovingQuad::Describe(Type<MovingQuad>& type) {
    type.FIELD(BEND_FACTOR).FIELD(MaxBend).FIELD(_collWidth).FIELD(_PlayerInRange).FIELD(ChildObjects);
    type.FIELD(ChildQuads);
    type.FIELD(Range).FIELD(_enterOffset).FIELD(_exitOffset).FIELD(offset).FIELD(t).FIELD(_isBending);
    type.ACTION(ResetKids);
}

void MovingQuad::OnStart() {
    ChildObjects.clear();
    for (MeshFilter* f : Object().GetComponentsInChildren<MeshFilter>()) ChildObjects.emplace_back(f);
    ChildQuads.assign(ChildObjects.size(), QuadMovement{});
    const Collider2D* coll = GetComponent<Collider2D>();
    _collWidth = coll ? coll->WorldBounds().extents.x : 0;
}

void MovingQuad::OnOverlapBegin(Collider2D& other) {
    if (!other.HasTag("Player")) return;
    _PlayerInRange = true;
    const float pipX = other.Object().Position().x;
    for (size_t i = 0; i < ChildObjects.size() && i < ChildQuads.size(); ++i)
        if (MeshFilter* child = ChildObjects[i].Get())
            ChildQuads[i]._enterOffset = pipX - child->Object().Position().x;
}

void MovingQuad::OnOverlapStay(Collider2D& other) {
    if (!other.HasTag("Player")) return;
    const float pipX = other.Object().Position().x;
    for (size_t i = 0; i < ChildObjects.size() && i < ChildQuads.size(); ++i) {
        MeshFilter* child = ChildObjects[i].Get();
        if (!child) continue;
        QuadMovement& q = ChildQuads[i];
        q.offset = pipX - child->Object().Position().x;
        // The side has changed since entry: a pip entering at -1 and now at 0.5 has passed this
        // quad. Once bending, a quad keeps following the pip even if it turns back.
        const bool passed = (q.offset < 0) != (q._enterOffset < 0);
        if (!q._IsBending && !passed) continue;
        q._IsBending = true;
        // A zone without width cannot measure the pip's way through it; its quads stay upright.
        q.offset = _collWidth > 0 ? q.offset / _collWidth : 0;
        // The minus sign leans the top away from the pip: 0.5 past the child in a zone of
        // half-width 2 gives a bend of -0.25.
        q._exitOffset = -q.offset;
        setVertHorizontalOffset(child, q._exitOffset);
    }
}

void MovingQuad::OnOverlapEnd(Collider2D& other) {
    if (!other.HasTag("Player") || !_PlayerInRange) return;
    Restart(_straighten, ResetToPotion());
    _PlayerInRange = false;
}

ResumableRoutine MovingQuad::ResetToPotion() {
    for (QuadMovement& q : ChildQuads) {
        // From here on offset holds the starting bend, no longer a distance; quads that were never
        // passed start from 0 and stay upright.
        q.offset = q._exitOffset;
        q.t = 0;
    }
    // Every record starts at t = 0 and gains the same time each frame, so the first one can stand
    // for all.
    while (!ChildQuads.empty() && ChildQuads[0].t < 1) {
        for (size_t i = 0; i < ChildQuads.size() && i < ChildObjects.size(); ++i) {
            QuadMovement& q = ChildQuads[i];
            q.t += Time::deltaTime;
            // A bend of -0.25 is at -0.125 after half a second. Capping t at 1 makes the last step
            // land on exactly 0, which matters because ResetKids does not touch the meshes.
            q._exitOffset = q.offset + (0 - q.offset) * std::min(q.t, 1.0f);
            setVertHorizontalOffset(ChildObjects[i].Get(), q._exitOffset);
        }
        co_await NextFrame();
    }
    ResetKids();
}

void MovingQuad::ResetKids() {
    for (QuadMovement& q : ChildQuads) q = QuadMovement{};
}

void MovingQuad::setVertHorizontalOffset(MeshFilter* child, float bend) {
    if (!child || child->mesh.vertices.size() < 4) return;
    const float scaleX = Object().LocalScale().x;
    const float c = std::clamp(bend, -MaxBend, MaxBend);
    // Dividing by the object's x scale cancels the stretch that scale gives the mesh; a zero scale
    // leaves the quad upright.
    const float s = scaleX != 0 ? c * BEND_FACTOR / scaleX : 0;
    child->mesh.vertices[1].x = s + 0.5f;
    child->mesh.vertices[3].x = s - 0.5f;
}

void QuadMesh::OnCreate() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) filter = Object().AddComponent<MeshFilter>();
    Mesh& m = filter->mesh;
    m = Mesh{};
    m.name = "quad";
    // The order matters: setVertHorizontalOffset moves vertices 1 and 3 as the top corners.
    m.vertices = {{-0.5f, 0, 0}, {0.5f, 1, 0}, {0.5f, 0, 0}, {-0.5f, 1, 0}};
    // Textures count their rows from the top: v = 0 is the picture's top edge.
    m.uv = {{0, 1}, {1, 0}, {1, 1}, {0, 0}};
    m.triangles = {0, 3, 1, 0, 1, 2};
}
