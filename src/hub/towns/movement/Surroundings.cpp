/*
 * Searches a circle for colliders, keeps at most five of them, and turns their offsets into one
 * vector. UpdateNeighbors does the work, either on request through CounterVector or repeatedly
 * through KeepNeighborsUpdated.
 */
#include "hub/towns/movement/Surroundings.h"

#include <algorithm>

#include "platform/Collider2D.h"
#include "platform/Physics2D.h"

void Surroundings::Describe(Type<Surroundings>& type) {
    type.FIELD(coll).FIELD(neighborCount).FIELD(searchRadius).FIELD(updateInterval).FIELD(counterPressure);
    type.ACTION(UpdateNeighbors).ACTION(CounterVector).ACTION(StartKeepingUpdated);
}

void Surroundings::OnCreate() { coll = GetComponent<Collider2D>(); }

void Surroundings::UpdateNeighbors() {
    Vec3 here = Object().Position();
    std::array<Collider2D*, 5> found{};
    neighborCount = Physics2D::OverlapCircle(Vec2(here.x, here.y), searchRadius, found);
    // Only this search's colliders count: slots beyond its count are cleared, not left over from an
    // earlier, busier search.
    for (size_t i = 0; i < localsNeighbors.size(); ++i)
        localsNeighbors[i] = static_cast<int>(i) < neighborCount ? found[i] : nullptr;
    Vec3 sum{0};
    for (const Ref<Collider2D>& n : localsNeighbors) {
        Collider2D* c = n.Get();
        if (!c || c == coll.Get()) continue;
        Vec3 there = c->Object().Position();
        // A neighbour 5 units to the right weighs 0.5 and adds (2.5, 0, 0), so alone it gives a
        // counterPressure of (-2.5, 0, 0). One at 1 unit adds only 0.1.
        float weight = std::clamp(glm::distance(there, here), 0.0f, 10.0f) / 10.0f;
        sum += (there - here) * weight;
    }
    counterPressure = -sum;
}

void Surroundings::StartKeepingUpdated() { Restart(_keeping, KeepNeighborsUpdated()); }

ResumableRoutine Surroundings::KeepNeighborsUpdated() {
    for (;;) {
        UpdateNeighbors();
        // The floor of 0.02 seconds keeps a zero or negative interval from searching without a
        // pause.
        co_await Seconds(std::max(0.02f, updateInterval));
    }
}
