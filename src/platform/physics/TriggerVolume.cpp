/*
 * Ties a scene object's box to the physics system: enabling registers the world box and keeps the
 * id it gets, disabling removes it again, and an id of zero means not registered.
 */
#include "platform/TriggerVolume.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/physics/PhysicsSystem.h"

void TriggerVolume::Describe(Type<TriggerVolume>& type) { type.FIELD(center).FIELD(size).FIELD(isTrigger); }

TriggerVolume::~TriggerVolume() { OnDisabled(); }

Bounds TriggerVolume::WorldBounds() const {
    const SceneObject& o = Object();
    Vec3 scale = glm::abs(o.LossyScale());
    // Absolute values keep the half extents from going negative: size 2 at scale -3 gives 3.
    return {o.Position() + center * scale, glm::abs(size) * scale * 0.5f};
}

void TriggerVolume::OnEnabled() {
    PhysicsSystem* system = PhysicsSystem::Instance();
    if (!system || _id) return;
    _id = system->Volumes().Add(WorldBounds(), isTrigger, PhysicsSystem::Pack(Id()));
    system->Add(this);
}

void TriggerVolume::OnDisabled() {
    PhysicsSystem* system = PhysicsSystem::Instance();
    if (system && _id) {
        system->Volumes().Remove(_id);
        system->Remove(this);
    }
    _id = 0;
}
