#pragma once
// The 2D physics and the 3D volumes in the frame loop. Before each step the components bring the
// engine up to date (settings, placements moved by code or tweens, shapes); after it dynamic bodies
// write their objects' placement, and then contacts, overlaps and volume entries are told to the
// components of the objects involved. After the frame's steps, bodies are shown between their last two
// poses.
#include <vector>

#include "platform/App.h"
#include "platform/Ref.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriggerVolumes.h"

class Rigidbody2D;
class Collider2D;
class TriggerVolume;
class SceneObject;
class SceneComponent;

/// Declares Rigidbody2D, the colliders, TriggerVolume and Physics2D to the type registry.
void RegisterPhysicsTypes();

class PhysicsSystem : public AppSystem, PhysicsListener, TriggerVolumes::Listener {
public:
    /// Layers and the collision table come from the project settings.
    PhysicsSystem();
    ~PhysicsSystem() override;
    /// The app's system, or null when there is none (before an app, or while it is torn down).
    static PhysicsSystem* Instance();

    PhysicsWorld& World() { return _world; }
    TriggerVolumes& Volumes() { return _volumes; }

    void BeginFrame() override;
    void PhysicsStep() override;
    void AfterPhysics() override;

    /// Tells what is owed now (ends of colliders just switched off), while their objects still exist.
    void Flush();
    /// Statics of Physics2D to the engine; queries call it too.
    void ApplySettings();

    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    void Add(TriggerVolume* volume);
    void Remove(TriggerVolume* volume);

    static uint64_t Pack(RefId id) { return static_cast<uint64_t>(id.index) << 32 | id.generation; }
    static RefId Unpack(uint64_t data) {
        return {static_cast<uint32_t>(data >> 32), static_cast<uint32_t>(data & 0xffffffffu)};
    }
    /// The collider component behind an engine collider, or null once it is gone.
    static Collider2D* ComponentOf(const PhysicsCollider* collider);

private:
    void OnContact(ContactPhase phase, const PhysicsContact& contact) override;
    void OnOverlap(ContactPhase phase, const PhysicsOverlap& overlap) override;
    void OnVolumeOverlap(ContactPhase phase, uint64_t selfData, uint64_t otherData) override;
    void TellContact(ContactPhase phase, const PhysicsContact& contact);
    void TellOverlap(ContactPhase phase, Collider2D* self, Collider2D* other);
    /// Calls `call` on every active component of the collider's object and, when it differs, of its
    /// body's object. Components are gathered first, so callbacks may add and remove them.
    template <class Call>
    void ForEachListener(Collider2D& collider, const char* what, Call&& call);
    void Gather(SceneObject& object);

    PhysicsWorld _world;
    TriggerVolumes _volumes;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    std::vector<TriggerVolume*> _volumeComponents;
    std::vector<RefId> _listeners;  // a stack: nested tellings add above and cut back to their start
    double _debt = 0;               // mirrors the app's count of time not yet stepped
};
