/*
 * Answers ray and overlap queries in terms of components. Each query gets the world through Ready,
 * runs on engine colliders and translates what it finds back to their components. The overlap
 * forms that return one component are the span forms with room for a single result.
 */
#include "platform/Physics2D.h"

#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Project.h"
#include "platform/physics/PhysicsSystem.h"

namespace {
// Queries outside an app (or while it is torn down) find nothing.
PhysicsWorld* Ready() {
    PhysicsSystem* system = PhysicsSystem::Instance();
    if (!system) return nullptr;
    // Settings are applied before the world is handed out, so a query between steps runs after
    // them.
    system->ApplySettings();
    return &system->World();
}

// Engine colliders to components, in place; a collider whose component is gone is left out.
int ToComponents(std::span<PhysicsCollider* const> found, std::span<Collider2D*> out) {
    // The count advances only for colliders that have a component, so `out` has no gaps: if the
    // second of three has none, slots 0 and 1 are filled and 2 is returned. `out` must be at least
    // as long as `found`.
    int count = 0;
    for (PhysicsCollider* c : found)
        if (Collider2D* component = PhysicsSystem::ComponentOf(c))
            out[static_cast<size_t>(count++)] = component;
    return count;
}

// Upper limit for one overlap query, however long the caller's span is.
constexpr size_t kMostFound = 64;
}  // namespace

void Physics2D::Describe(Type<Physics2D>& type) {
    type.FIELD(gravity).FIELD(velocityIterations).FIELD(positionIterations).FIELD(queriesHitTriggers);
}

RayHit2D Physics2D::RayCast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    PhysicsWorld* world = Ready();
    if (!world) return {};
    auto hit = world->RayCast(origin, direction, distance, mask);
    if (!hit) return {};
    Collider2D* component = PhysicsSystem::ComponentOf(hit->collider);
    // A nearest hit without a component counts as a miss; the ray is not continued behind it.
    if (!component) return {};
    return {component, hit->point, hit->normal, hit->distance};
}

int Physics2D::OverlapCircle(Vec2 center, float radius, std::span<Collider2D*> out, uint32_t mask) {
    PhysicsWorld* world = Ready();
    if (!world || out.empty()) return 0;
    std::array<PhysicsCollider*, kMostFound> found{};
    // The search is cut to the smaller of both sizes: room for 10 asks for 10, room for 200 asks
    // for 64. That also keeps ToComponents within `out`.
    int n =
        world->OverlapCircle(center, radius, std::span(found).first(std::min(out.size(), kMostFound)), mask);
    return ToComponents(std::span(found).first(static_cast<size_t>(n)), out);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t mask) {
    Collider2D* first = nullptr;
    return OverlapCircle(center, radius, std::span(&first, 1), mask) ? first : nullptr;
}

int Physics2D::OverlapPoint(Vec2 point, std::span<Collider2D*> out, uint32_t mask) {
    PhysicsWorld* world = Ready();
    if (!world || out.empty()) return 0;
    std::array<PhysicsCollider*, kMostFound> found{};
    int n = world->OverlapPoint(point, std::span(found).first(std::min(out.size(), kMostFound)), mask);
    return ToComponents(std::span(found).first(static_cast<size_t>(n)), out);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t mask) {
    Collider2D* first = nullptr;
    return OverlapPoint(point, std::span(&first, 1), mask) ? first : nullptr;
}

uint32_t Physics2D::Mask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        int layer = ProjectSettings::Layer(name);
        // The range check also keeps the shift below within 32 bits. A name that fails adds no
        // bit; layers 3 and 5 give 8 + 32 = 40, an empty list 0.
        if (layer < 0 || layer >= 32)
            Log::Warning("physics: no layer is called '{}'", name);
        else
            mask |= 1u << layer;
    }
    return mask;
}

bool Physics2D::LayersCollide(int a, int b) {
    // The running world's table decides when there is one, the project's settings otherwise.
    if (PhysicsSystem* system = PhysicsSystem::Instance()) return system->World().Layers().Meets(a, b);
    return ProjectSettings::LayersCollide(a, b);
}
