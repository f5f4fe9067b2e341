#include "flight/pickups/PickupManager.h"

#include "flight/pickups/Collectable.h"
#include "platform/SceneObject.h"

void PickupManager::Describe(Type<PickupManager>& type) {
    type.FIELD(_collectables).FIELD(_collectcounter).FIELD(OnCollectEvent);
    type.ACTION(CollectCurrency).ACTION(ResetAllCollectables).ACTION(SetChildrenActive);
    type.ACTION(SetChildrenInActive).ACTION(GetKids);
}

void PickupManager::GetKids() {
    _collectables.clear();
    for (Collectable* c : Object().GetComponentsInChildren<Collectable>()) _collectables.emplace_back(c);
}

void PickupManager::OnEnabled() {
    OnCollectEvent.Clear();
    // The run's reset broadcast calls ResetAllCollectables, then SetChildrenActive, once it exists.
}

void PickupManager::OnDisabled() { OnCollectEvent.Clear(); }

void PickupManager::CollectCurrency() {
    // The wallet display rises by one here, and the run record's LevelPickups, once both exist.
    OnCollectEvent.Raise();
}

void PickupManager::ResetAllCollectables() {
    for (const Ref<Collectable>& ref : _collectables) {
        Collectable* c = ref.Get();
        if (!c) continue;
        if (c->isCollected) ++_collectcounter;
        c->ResetCollectable();
    }
}

void PickupManager::SetChildrenActive() {
    for (const Ref<Collectable>& ref : _collectables)
        if (Collectable* c = ref.Get()) {
            c->Setup();
            c->Enable();
        }
}

void PickupManager::SetChildrenInActive() {
    if (_collectables.empty()) GetKids();
    for (const Ref<Collectable>& ref : _collectables)
        if (Collectable* c = ref.Get()) {
            c->Setup();
            c->Disable();
        }
}
