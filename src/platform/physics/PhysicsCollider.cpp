/*
 * Turns an outline and its placement into solver fixtures on a body, with scale, turn and offset
 * already worked into the corners. A collider may own no fixture, one or several, and each points
 * back to it. A new shape or placement destroys and recreates them, whereas trigger, layer,
 * friction and bounciness are changed on the existing ones. These settings are also kept as
 * fields, so that recreated fixtures get them again. The body's mass is reapplied after fixtures
 * are made or removed.
 */
#include "platform/physics/PhysicsCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include "platform/Log.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldSolver.h"
#include "platform/physics/PolygonPieces.h"

using namespace PhysicsUnits;

namespace {
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Where a point of the outline lands on the body, in metres.
struct Placing {
    Vec2 offset, scale;
    float c, s;
    explicit Placing(const ColliderPlacement& p)
        : offset(p.offset),
          scale(p.scale),
          c(std::cos(ToRadians(p.rotation))),
          s(std::sin(ToRadians(p.rotation))) {}
    // Scales, then turns, then shifts, then converts. With scale (2, 1), rotation 90 and offset
    // (1, 0), the point (1, 0) goes to (2, 0), (0, 2) and finally (1, 2) in units.
    b2Vec2 operator()(Vec2 local) const {
        Vec2 scaled = local * scale;
        return ToMetres(offset + Vec2{c * scaled.x - s * scaled.y, s * scaled.x + c * scaled.y});
    }
    // One negative axis reverses the winding of the corners; two amount to a half turn and keep
    // it.
    bool Mirrors() const { return scale.x * scale.y < 0; }
};

// Positive when `b` points to the left of `a`.
float Cross(b2Vec2 a, b2Vec2 b) { return a.x * b.y - a.y * b.x; }

// The solver asserts on, or silently replaces, polygons it cannot take: too many corners, corners it
// would weld, no area, not convex. Such pieces are left out instead.
bool SolverTakes(const std::vector<b2Vec2>& v) {
    int n = static_cast<int>(v.size());
    if (n < 3 || n > b2_maxPolygonVertices) return false;
    // Compares all pairs, not only neighbours, as the solver welds any two corners that are this
    // close.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (b2DistanceSquared(v[i], v[j]) <= b2_linearSlop * b2_linearSlop) return false;
    float doubleArea = 0;
    for (int i = 0; i < n; ++i) {
        b2Vec2 a = v[i], b = v[(i + 1) % n], c = v[(i + 2) % n];
        // Each corner must be a strict left turn. This turns away clockwise and dented outlines
        // and also three corners in a line.
        if (Cross(b - a, c - b) <= 0) return false;
        // Sums to twice the area, so a square of side 1 gives 2.
        doubleArea += Cross(a, b);
    }
    return doubleArea > 1e-6f;
}

// Keeps corners that are far enough apart for the solver's chains (which assert on shorter links).
std::vector<b2Vec2> ChainCorners(const std::vector<Vec2>& points, const Placing& place, bool loop) {
    std::vector<b2Vec2> out;
    // The square of twice the slop, to compare with squared distances.
    const float minSq = 4 * b2_linearSlop * b2_linearSlop;
    for (Vec2 p : points) {
        b2Vec2 m = place(p);
        // Measured from the last corner kept, not the last one given, so a run of tiny steps still
        // yields a corner once it has gone far enough.
        if (out.empty() || b2DistanceSquared(out.back(), m) > minSq) out.push_back(m);
    }
    // The closing link must be long enough too. Corners are dropped from the end, so the first one
    // stays.
    if (loop)
        while (out.size() > 1 && b2DistanceSquared(out.front(), out.back()) <= minSq) out.pop_back();
    return out;
}

bool FiniteOutline(const ColliderShape& shape) {
    return std::visit(
        [](const auto& outline) {
            using T = std::decay_t<decltype(outline)>;
            if (!Finite(outline.offset)) return false;
            if constexpr (std::is_same_v<T, CircleOutline>) {
                return std::isfinite(outline.radius);
            } else if constexpr (std::is_same_v<T, BoxOutline>) {
                return Finite(outline.size);
            } else {
                // Serves polygons and chains alike; an empty list passes and simply yields no
                // fixtures.
                return std::all_of(outline.points.begin(), outline.points.end(), Finite);
            }
        },
        shape);
}

// For polygons and lines the solver's radius is a thin margin around the shape; for a circle it is
// the true size, so nothing may be taken off.
float SkinOf(const b2Shape& shape) { return shape.GetType() == b2Shape::e_circle ? 0.0f : shape.m_radius; }
}  // namespace

PhysicsCollider::PhysicsCollider(PhysicsBody& body, uint32_t id, ColliderShape shape)
    : _body(&body), _id(id), _shape(std::move(shape)) {
    CreateFixtures();
}

PhysicsCollider::~PhysicsCollider() = default;

void PhysicsCollider::SetShape(ColliderShape shape) {
    if (!_alive) return;
    // Stored even while disabled. Rebuild then does nothing, and enabling builds from the latest
    // shape and placement.
    _shape = std::move(shape);
    Rebuild();
}

void PhysicsCollider::SetPlacement(const ColliderPlacement& placement) {
    if (!_alive) return;
    if (!Finite(placement.offset) || !Finite(placement.scale) || !std::isfinite(placement.rotation)) {
        Log::Fault("physics collider", fmt::format("refused a non-finite placement (offset {}, {}; "
                                                   "rotation {}; scale {}, {})",
                                                   placement.offset.x, placement.offset.y, placement.rotation,
                                                   placement.scale.x, placement.scale.y));
        // The former placement and its fixtures stay in use.
        return;
    }
    // Collider2D sends a placement on each BeforeStep. Without this check, fixtures would be
    // rebuilt and their contacts lost even when nothing moved.
    if (placement.offset == _placement.offset && placement.rotation == _placement.rotation &&
        placement.scale == _placement.scale)
        return;
    _placement = placement;
    Rebuild();
}

void PhysicsCollider::SetEnabled(bool enabled) {
    if (!_alive || enabled == _enabled) return;
    // Set before CreateFixtures, which does nothing for a disabled collider.
    _enabled = enabled;
    if (enabled) {
        CreateFixtures();
    } else {
        // Pairs are ended first, while the fixtures they belong to still exist.
        _body->_world.EndPairsOf(*this);
        DestroyFixtures();
    }
}

void PhysicsCollider::SetTrigger(bool trigger) {
    if (!_alive || trigger == _trigger) return;
    _trigger = trigger;
    for (b2Fixture* f : _fixtures) {
        f->SetSensor(trigger);
        // Makes the solver filter the existing contacts again under the new setting.
        f->Refilter();
    }
}

void PhysicsCollider::SetLayer(int layer) {
    if (!PhysicsLayers::Valid(layer)) {
        Log::Fault("physics collider", fmt::format("layer {} is out of range 0..31", layer));
        return;
    }
    _layer = layer;
    // AddFixture puts no layer on the fixtures, so there is nothing to update on them; they are
    // only filtered again.
    for (b2Fixture* f : _fixtures) f->Refilter();
}

void PhysicsCollider::SetFriction(float friction) {
    if (!std::isfinite(friction)) return;
    _friction = std::max(0.0f, friction);
    for (b2Fixture* f : _fixtures) f->SetFriction(_friction);
    // Contacts mix friction when they are made; existing ones keep the old mix.
    for (b2ContactEdge* e = _body->_body ? _body->_body->GetContactList() : nullptr; e; e = e->next)
        e->contact->ResetFriction();
}

void PhysicsCollider::SetBounciness(float bounciness) {
    if (!std::isfinite(bounciness)) return;
    // Negative values are raised to zero. The contact list below is the whole body's, and
    // resetting a contact of another collider merely mixes that contact's own values again.
    _bounciness = std::max(0.0f, bounciness);
    for (b2Fixture* f : _fixtures) f->SetRestitution(_bounciness);
    for (b2ContactEdge* e = _body->_body ? _body->_body->GetContactList() : nullptr; e; e = e->next)
        e->contact->ResetRestitution();
}

// A collider can be alive and enabled and still have no fixtures, for instance after a refused
// outline or a scale of zero.
bool PhysicsCollider::Active() const {
    return _alive && _enabled && !_fixtures.empty() && _body->Simulated();
}

Bounds PhysicsCollider::WorldBounds() const {
    Bounds bounds;
    Vec2 at = _body->Position();
    bounds.center = Vec3(at, 0);
    // With nothing built, the result is centred on the body's position.
    if (_fixtures.empty()) return bounds;
    const b2Transform& xf = _body->_body->GetTransform();
    // Starts inside out, so the first box replaces both corners.
    Vec2 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    for (b2Fixture* f : _fixtures) {
        const b2Shape& shape = *f->GetShape();
        float skin = SkinOf(shape);
        // A chain has one child per segment; the other shapes have one.
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB box;
            shape.ComputeAABB(&box, xf, child);
            // Takes the solver's margin off again, so the bounds fit the outline itself.
            lo = glm::min(lo, ToUnits(box.lowerBound + b2Vec2(skin, skin)));
            hi = glm::max(hi, ToUnits(box.upperBound - b2Vec2(skin, skin)));
        }
    }
    bounds.center = Vec3((lo + hi) * 0.5f, 0);
    bounds.extents = Vec3((hi - lo) * 0.5f, 0);
    return bounds;
}

bool PhysicsCollider::Contains(Vec2 worldPoint) const {
    if (!Finite(worldPoint)) return false;
    b2Vec2 p = ToMetres(worldPoint);
    // The solver finds no point inside edges and chains, so a line collider contains nothing.
    for (b2Fixture* f : _fixtures)
        if (f->TestPoint(p)) return true;
    return false;
}

void PhysicsCollider::Rebuild() {
    if (!_enabled) return;
    DestroyFixtures();
    CreateFixtures();
}

void PhysicsCollider::DestroyFixtures() {
    // If the solver body is gone, its fixtures went with it and only the list has to be emptied.
    if (_body->_body)
        for (b2Fixture* f : _fixtures) _body->_body->DestroyFixture(f);
    _fixtures.clear();
    // Removing a fixture makes the solver recompute the mass, so the requested one is put back.
    _body->ApplyMass();
}

// The solver clones the shape, so callers may pass one that lives on their stack.
void PhysicsCollider::AddFixture(const void* shape) {
    b2FixtureDef def;
    def.shape = static_cast<const b2Shape*>(shape);
    def.density = 1;  // the body scales mass to what it is told
    def.friction = _friction;
    def.restitution = _bounciness;
    def.isSensor = _trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _fixtures.push_back(_body->_body->CreateFixture(&def));
}

void PhysicsCollider::CreateFixtures() {
    if (!_enabled || !_alive || !_body->_body) return;
    // Tested before any geometry is made, so that a non-finite number does not reach the solver.
    if (!FiniteOutline(_shape)) {
        Log::Fault("physics collider",
                   "refused an outline with a non-finite size or point; it takes no part");
        return;
    }
    Placing place(_placement);
    std::visit(
        [&](const auto& outline) {
            using T = std::decay_t<decltype(outline)>;
            if constexpr (std::is_same_v<T, CircleOutline>) {
                // The solver has no ellipses, so the larger scale counts: radius 0.5 at scale (2,
                // -3) becomes 1.5.
                float radius =
                    outline.radius * std::max(std::fabs(_placement.scale.x), std::fabs(_placement.scale.y));
                // Written as a negated comparison so that a NaN is turned away too.
                if (!(ToMetres(radius) > 1e-4f)) return;  // a collider scaled to nothing takes no part
                b2CircleShape circle;
                circle.m_p = place(outline.offset);
                circle.m_radius = ToMetres(radius);
                AddFixture(&circle);
            } else if constexpr (std::is_same_v<T, BoxOutline>) {
                Vec2 h = outline.size * 0.5f;
                // Counter-clockwise for a positive size and scale.
                std::vector<b2Vec2> corners = {
                    place(outline.offset + Vec2{-h.x, -h.y}), place(outline.offset + Vec2{h.x, -h.y}),
                    place(outline.offset + Vec2{h.x, h.y}), place(outline.offset + Vec2{-h.x, h.y})};
                // A mirroring scale and a size with one negative side each flip the winding.
                // Either alone needs the reversal; together they cancel out.
                if (place.Mirrors() != (outline.size.x * outline.size.y < 0))
                    std::reverse(corners.begin(), corners.end());
                if (!SolverTakes(corners)) return;
                b2PolygonShape polygon;
                polygon.Set(corners.data(), static_cast<int32>(corners.size()));
                AddFixture(&polygon);
            } else if constexpr (std::is_same_v<T, PolygonOutline>) {
                std::vector<Vec2> placed;
                for (Vec2 p : outline.points) {
                    // Placed before it is cut, so the pieces come out at their final size and are
                    // tested at that size.
                    b2Vec2 m = place(p + outline.offset);
                    placed.push_back(ToUnits(m));
                }
                std::vector<std::vector<Vec2>> pieces;
                // A false result is not the end: the pieces that were found are still used.
                if (!PolygonPieces::Split(placed, b2_maxPolygonVertices, pieces) && !outline.points.empty())
                    Log::Warning(
                        "physics collider: a polygon of {} points crosses itself or has no area; "
                        "kept {} pieces",
                        outline.points.size(), pieces.size());
                for (const auto& piece : pieces) {
                    std::vector<b2Vec2> corners;
                    for (Vec2 p : piece) corners.push_back(ToMetres(p));
                    // Drops just this piece; the rest of the polygon still collides.
                    if (!SolverTakes(corners)) continue;
                    b2PolygonShape polygon;
                    polygon.Set(corners.data(), static_cast<int32>(corners.size()));
                    AddFixture(&polygon);
                }
            } else {
                std::vector<Vec2> shifted;
                // The offset is added before placing, so it is scaled and turned along with the
                // points.
                for (Vec2 p : outline.points) shifted.push_back(p + outline.offset);
                std::vector<b2Vec2> corners = ChainCorners(shifted, place, outline.loop);
                size_t n = corners.size();
                if (n < 2) return;
                // With two corners left, a closing link would run back over the first, so one
                // two-sided edge does for an open or a closed line.
                if (n == 2 || (n < 3 && outline.loop)) {
                    b2EdgeShape edge;
                    edge.SetTwoSided(corners[0], corners[1]);
                    AddFixture(&edge);
                    return;
                }
                // The solver's chains are hit from one side only, the side to the right of their
                // direction. Two chains, one each way, give a line hit from both sides that still
                // glides over its inner corners.
                for (int pass = 0; pass < 2; ++pass) {
                    b2ChainShape chain;
                    if (outline.loop) {
                        chain.CreateLoop(corners.data(), static_cast<int32>(n));
                    } else {
                        // The solver wants a neighbour beyond each end to smooth contacts there.
                        // Continuing the end segments straight supplies it: corners (0, 0) and (1,
                        // 0) give (-1, 0) before the start.
                        b2Vec2 before = corners[0] + (corners[0] - corners[1]);
                        b2Vec2 after = corners[n - 1] + (corners[n - 1] - corners[n - 2]);
                        chain.CreateChain(corners.data(), static_cast<int32>(n), before, after);
                    }
                    AddFixture(&chain);
                    // Turns the corners round for the second pass, which then also computes its
                    // end neighbours from the swapped ends.
                    std::reverse(corners.begin(), corners.end());
                }
            }
        },
        _shape);
    // The returns above leave only the visitor, so this runs even when no fixture was made.
    _body->ApplyMass();
}
