/*
 * Sizes a box round the pip from the colliders near it, then has NavGrid sort each cell of that
 * box by asking physics what overlaps it. The pip's layer mask and the tests for what kills and
 * what is air serve both stages, so the box and the cells agree on which colliders matter.
 */
#include "drive/LevelGrid.h"

#include <algorithm>
#include <array>

#include "flight/pip/FlightControlled.h"
#include "platform/Collider2D.h"
#include "platform/Physics2D.h"
#include "platform/Scene.h"

namespace {
constexpr float kReach = 1500;  // units round the pip; colliders beyond belong to other places
constexpr float kMargin = 12;   // units of air round the colliders' box

bool Kills(const Collider2D& c) { return c.HasTag("Obstacle"); }
// What the pip passes through: triggers that do not kill, and collectables, which turn into triggers
// at the pip's touch.
bool Air(const Collider2D& c) { return !Kills(c) && (c.isTrigger || c.HasTag("Collectable")); }
}  // namespace

uint32_t LevelGrid::PipMask(const FlightControlled& pip) {
    uint32_t mask = 0;
    const int layer = pip.Object().Layer();
    for (int i = 0; i < 32; ++i)
        if (Physics2D::LayersCollide(layer, i)) mask |= 1u << i;
    return mask;
}

NavGrid LevelGrid::Build(const FlightControlled& pip, const AutopilotHints& hints) {
    const Rigidbody2D* pipBody = pip.RB2d.Get();
    const Vec2 at = pipBody ? pipBody->BodyPosition() : Vec2(pip.Position());
    const uint32_t mask = PipMask(pip);

    Vec2 lo = at, hi = at;
    for (Collider2D* c : FindAllOfType<Collider2D>()) {
        if (!c->IsActive() || c->AttachedBody() == pipBody) continue;
        if (!(mask & (1u << c->Object().Layer())) || Air(*c)) continue;
        Bounds b = c->WorldBounds();
        Vec2 bmin(b.Min()), bmax(b.Max());
        if (glm::length(glm::clamp(at, bmin, bmax) - at) > kReach) continue;
        // A collider that runs past the reach counts only up to it: ground 5000 units long
        // stretches the grid no more than 1500 to either side, before the margin.
        lo = glm::min(lo, glm::max(bmin, at - Vec2(kReach)));
        hi = glm::max(hi, glm::min(bmax, at + Vec2(kReach)));
    }
    lo -= Vec2(kMargin);
    hi += Vec2(kMargin);

    const bool hitTriggers = Physics2D::queriesHitTriggers;
    // Obstacles may be triggers, and the probe must see them. The setting is shared with other
    // queries, so it is put back afterwards, once the NavGrid constructor has done all its
    // probing.
    Physics2D::queriesHitTriggers = true;
    std::array<Collider2D*, 16> found{};
    auto probe = [&](Vec2 center, float radius) {
        for (const AutopilotHints::Circle& a : hints.avoid)
            if (glm::length(center - a.center) < a.radius + radius) return NavGrid::Cell::Solid;
        int n = Physics2D::OverlapCircle(center, radius, found, mask);
        NavGrid::Cell cell = NavGrid::Cell::Free;
        for (int i = 0; i < n; ++i) {
            const Collider2D* c = found[static_cast<size_t>(i)];
            if (c->AttachedBody() == pipBody) continue;
            // A hazard outranks the rest and ends the search; a solid does not, since a later hit
            // may still kill.
            if (Kills(*c)) return NavGrid::Cell::Hazard;
            if (!Air(*c)) cell = NavGrid::Cell::Solid;
        }
        return cell;
    };
    NavGrid grid(lo, hi - lo, kCellSize, probe);
    Physics2D::queriesHitTriggers = hitTriggers;
    return grid;
}
