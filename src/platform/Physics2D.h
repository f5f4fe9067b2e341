#pragma once
// The 2D physics settings and queries game code asks for. Layer masks have bit n for layer n of the
// project's layers. The queries see the world as it stood after the last step (or the last change made
// through a component's setter).
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/Math.h"
#include "platform/Type.h"

class Collider2D;

struct RayHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{0};
    /// Unit normal of the surface hit, facing the ray's origin.
    Vec2 normal{0};
    float distance = 0;  // units from the origin
    explicit operator bool() const { return collider != nullptr; }
};

struct Physics2D {
    static void Describe(Type<Physics2D>& type);

    static constexpr uint32_t kAllLayers = 0xffffffffu;
    /// Units/s^2.
    static inline Vec2 gravity{0, -9.81f};
    static inline int velocityIterations = 8;
    static inline int positionIterations = 3;
    /// Whether queries see trigger colliders; the pip's rays switch it off around their casts.
    static inline bool queriesHitTriggers = true;

    /// The nearest collider on the layers of `mask` along the ray; `direction` need not be unit length.
    /// A collider the ray starts inside is not hit, so leave the caster's own layer out of the mask.
    static RayHit2D RayCast(Vec2 origin, Vec2 direction, float distance, uint32_t mask = kAllLayers);
    /// Colliders touching the circle, up to out.size(), in the order they were made; returns the count.
    static int OverlapCircle(Vec2 center, float radius, std::span<Collider2D*> out,
                             uint32_t mask = kAllLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t mask = kAllLayers);
    static int OverlapPoint(Vec2 point, std::span<Collider2D*> out, uint32_t mask = kAllLayers);
    static Collider2D* OverlapPoint(Vec2 point, uint32_t mask = kAllLayers);

    /// The mask of the named layers; an unknown name is logged and adds nothing.
    static uint32_t Mask(std::initializer_list<std::string_view> layerNames);
    static bool LayersCollide(int a, int b);
};
