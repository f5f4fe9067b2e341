#pragma once
// The solver's side of the world, kept out of PhysicsWorld.h so that nothing outside this folder sees
// the solver's headers.
#include <vector>

#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/PhysicsWorld.h"

struct PhysicsWorld::Solver : b2ContactFilter, b2ContactListener {
    explicit Solver(PhysicsWorld& owner);

    static PhysicsCollider* ColliderOf(b2Fixture* fixture) {
        return reinterpret_cast<PhysicsCollider*>(fixture->GetUserData().pointer);
    }

    // Triggers never make solver contacts: their overlaps are our own pass.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    // Called for touching contacts before the solver runs, also for those found by the sweep.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    PhysicsWorld& owner;
    b2World world;

    // Velocities before the solver, one record per solver contact touched this step, sorted by
    // contact after the step for lookup.
    struct Approach {
        const b2Contact* contact;
        Vec2 relativeVelocity;  // fixture A's body minus fixture B's, units/s
    };
    std::vector<Approach> approaches;
    bool inStep = false;
};
