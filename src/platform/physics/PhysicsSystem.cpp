/*
 * Runs the 2D world and the 3D volumes inside the frame loop and turns their events into calls on
 * scene components. BeginFrame counts the frame's time, PhysicsStep spends one fixed step of it,
 * and AfterPhysics uses what is left to blend poses for display. Events carry packed ids, resolved
 * to components only when a side is told, because an earlier handler may have destroyed them.
 * Gathered listeners sit on one shared stack, so tellings can nest.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>

#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Project.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/TriggerVolume.h"
#include "platform/scene/SceneWorld.h"

namespace {
PhysicsSystem* g_system = nullptr;
}

void RegisterPhysicsTypes() {
    RegisterComponent<Rigidbody2D>("Rigidbody2D");
    RegisterComponent<Collider2D>("Collider2D");
    RegisterComponent<CircleCollider2D>("CircleCollider2D");
    RegisterComponent<BoxCollider2D>("BoxCollider2D");
    RegisterComponent<PolygonCollider2D>("PolygonCollider2D");
    RegisterComponent<EdgeCollider2D>("EdgeCollider2D");
    RegisterComponent<TriggerVolume>("TriggerVolume");
    RegisterRecord<Physics2D>("Physics2D");
}

PhysicsSystem::PhysicsSystem() {
    g_system = this;
    const ProjectSettings& project = ProjectSettings::Get();
    // Project layers past the 32nd are ignored.
    for (size_t i = 0; i < project.layers.size() && i < PhysicsLayers::kCount; ++i)
        _world.Layers().SetName(static_cast<int>(i), project.layers[i]);
    for (auto [a, b] : project.ignoredCollisions) _world.SetLayersMeet(a, b, false);
    ApplySettings();
}

PhysicsSystem::~PhysicsSystem() {
    // Cleared only if it still points here, so that a system created before this one was torn down
    // stays reachable.
    if (g_system == this) g_system = nullptr;
}

PhysicsSystem* PhysicsSystem::Instance() { return g_system; }

void PhysicsSystem::ApplySettings() {
    // SetGravity wakes every body, so calling it unconditionally before each step would keep
    // rousing the resting ones.
    if (_world.Gravity() != Physics2D::gravity) _world.SetGravity(Physics2D::gravity);
    _world.SetVelocityIterations(Physics2D::velocityIterations);
    _world.SetPositionIterations(Physics2D::positionIterations);
    _world.SetQueriesHitTriggers(Physics2D::queriesHitTriggers);
}

void PhysicsSystem::Add(Rigidbody2D* body) { _bodies.push_back(body); }
void PhysicsSystem::Remove(Rigidbody2D* body) { std::erase(_bodies, body); }
void PhysicsSystem::Add(Collider2D* collider) { _colliders.push_back(collider); }
void PhysicsSystem::Remove(Collider2D* collider) { std::erase(_colliders, collider); }
void PhysicsSystem::Add(TriggerVolume* volume) { _volumeComponents.push_back(volume); }
void PhysicsSystem::Remove(TriggerVolume* volume) { std::erase(_volumeComponents, volume); }

// userData carries the component's packed id, not a pointer: index 5 with generation 2 is 5 << 32
// | 2. A component that is gone resolves to null, and dynamic_cast passes null through.
Collider2D* PhysicsSystem::ComponentOf(const PhysicsCollider* collider) {
    if (!collider) return nullptr;
    return dynamic_cast<Collider2D*>(
        static_cast<SceneComponent*>(Referable::Resolve(Unpack(collider->userData))));
}

void PhysicsSystem::BeginFrame() { _debt += Time::deltaTime; }

void PhysicsSystem::PhysicsStep() {
    _debt -= Time::fixedDeltaTime;
    ApplySettings();
    // Indexed: a setter may add or drop components of the list while it is walked.
    for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->BeforeStep();
    for (size_t i = 0; i < _colliders.size(); ++i) _colliders[i]->BeforeStep();
    // Advance only queues the 2D events. They wait for the Flush below, after AfterStep and the
    // volume moves, so handlers find objects and volumes where this step left them.
    _world.Advance(Time::fixedDeltaTime);
    for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->AfterStep();
    for (TriggerVolume* v : _volumeComponents) {
        _volumes.Move(v->_id, v->WorldBounds());
        _volumes.SetTrigger(v->_id, v->isTrigger);
    }
    _world.Flush(this);
    _volumes.Update(this);
}

void PhysicsSystem::AfterPhysics() {
    // A frame without a step can still owe the Ends of colliders switched off since the last
    // delivery.
    Flush();
    // The share of a step not yet run: 0.005 s left over from a 0.02 s step gives 0.25.
    float alpha = static_cast<float>(std::clamp(_debt / Time::fixedDeltaTime, 0.0, 1.0));
    // Steps that took more time than was counted must not leave a shortfall for the next frame.
    if (_debt < 0) _debt = 0;
    for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->ShowBetweenSteps(alpha);
}

void PhysicsSystem::Flush() { _world.Flush(this); }

// ---- telling components ---------------------------------------------------------------------------

void PhysicsSystem::Gather(SceneObject& object) {
    for (const auto& c : object.Components()) _listeners.push_back(c->Id());
}

// Works on the part of _listeners from `start` up. If this call gathers entries 0 to 2 and a
// handler sets off another telling, that one uses 3 and up and cuts back to 3 before returning.
// The list may be reallocated meanwhile, hence the indexing, and each id is resolved just before
// its call, so a component destroyed by an earlier handler is skipped.
template <class Call>
void PhysicsSystem::ForEachListener(Collider2D& collider, const char* what, Call&& call) {
    size_t start = _listeners.size();
    SceneObject& own = collider.Object();
    Gather(own);
    if (Rigidbody2D* body = collider.AttachedBody(); body && &body->Object() != &own) Gather(body->Object());
    for (size_t i = start; i < _listeners.size(); ++i) {
        auto* c = static_cast<SceneComponent*>(Referable::Resolve(_listeners[i]));
        if (c && c->IsActive()) SceneWorld::Guard(c, what, [&] { call(c); });
    }
    _listeners.resize(start);
}

void PhysicsSystem::TellContact(ContactPhase phase, const PhysicsContact& contact) {
    Collider2D* self = ComponentOf(contact.self);
    if (!self) return;
    Contact2D told;
    told.self = self;
    // Null when the other component is gone; the contact is told all the same, unlike an overlap,
    // which needs both.
    told.other = ComponentOf(contact.other);
    told.normal = contact.normal;
    told.relativeVelocity = contact.relativeVelocity;
    told.pointCount = std::min(contact.pointCount, Contact2D::kMaxPoints);
    for (int i = 0; i < told.pointCount; ++i) told.points[i] = contact.points[i];
    switch (phase) {
        case ContactPhase::Begin:
            ForEachListener(*self, "OnContactBegin", [&](SceneComponent* c) { c->OnContactBegin(told); });
            break;
        case ContactPhase::Stay:
            ForEachListener(*self, "OnContactStay", [&](SceneComponent* c) { c->OnContactStay(told); });
            break;
        case ContactPhase::End:
            ForEachListener(*self, "OnContactEnd", [&](SceneComponent* c) { c->OnContactEnd(told); });
            break;
    }
}

void PhysicsSystem::OnContact(ContactPhase phase, const PhysicsContact& contact) {
    TellContact(phase, contact);
    // TellContact resolves its components afresh, so this side is skipped if the first side's
    // handlers destroyed its collider.
    TellContact(phase, contact.Mirrored());
}

void PhysicsSystem::TellOverlap(ContactPhase phase, Collider2D* self, Collider2D* other) {
    // A collider already gone cannot be handed over; its own side has nobody left to tell either.
    if (!self || !other) return;
    switch (phase) {
        case ContactPhase::Begin:
            ForEachListener(*self, "OnOverlapBegin", [&](SceneComponent* c) { c->OnOverlapBegin(*other); });
            break;
        case ContactPhase::Stay:
            ForEachListener(*self, "OnOverlapStay", [&](SceneComponent* c) { c->OnOverlapStay(*other); });
            break;
        case ContactPhase::End:
            ForEachListener(*self, "OnOverlapEnd", [&](SceneComponent* c) { c->OnOverlapEnd(*other); });
            break;
    }
}

void PhysicsSystem::OnOverlap(ContactPhase phase, const PhysicsOverlap& overlap) {
    TellOverlap(phase, ComponentOf(overlap.self), ComponentOf(overlap.other));
    // Looked up again: the first side's handlers may have destroyed either component.
    TellOverlap(phase, ComponentOf(overlap.other), ComponentOf(overlap.self));
}

void PhysicsSystem::OnVolumeOverlap(ContactPhase phase, uint64_t selfData, uint64_t otherData) {
    // Volumes tell entries only; Stay and End stop here.
    if (phase != ContactPhase::Begin) return;
    auto volume = [](uint64_t data) {
        return dynamic_cast<TriggerVolume*>(static_cast<SceneComponent*>(Referable::Resolve(Unpack(data))));
    };
    // Side 0 tells the first volume's object about the second, side 1 the reverse. Both are
    // resolved again on each pass, and if the first side's handlers destroyed either, the second
    // side is not told.
    for (int side = 0; side < 2; ++side) {
        TriggerVolume* self = volume(side ? otherData : selfData);
        TriggerVolume* other = volume(side ? selfData : otherData);
        if (!self || !other) return;
        size_t start = _listeners.size();
        Gather(self->Object());
        for (size_t i = start; i < _listeners.size(); ++i) {
            auto* c = static_cast<SceneComponent*>(Referable::Resolve(_listeners[i]));
            if (c && c->IsActive()) SceneWorld::Guard(c, "OnVolumeEnter", [&] { c->OnVolumeEnter(*other); });
        }
        _listeners.resize(start);
    }
}
