/*
 * Gathers the flowers below it into a list and acts on that list for resets and for showing or
 * hiding. Each collected flower reaches CollectCurrency, which updates the wallet display and the
 * run's record before raising the event. While enabled, the manager also listens to the global
 * reset event, which drives the restart.
 */
#include "flight/pickups/PickupManager.h"

#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/pickups/Collectable.h"
#include "hub/wallet/Currency.h"
#include "platform/SceneObject.h"
#include "ui/core/UI_Manager.h"

void PickupManager::Describe(Type<PickupManager>& type) {
    type.FIELD(_collectables).FIELD(_collectcounter).FIELD(OnCollectEvent);
    type.ACTION(CollectCurrency).ACTION(ResetAllCollectables).ACTION(SetChildrenActive);
    type.ACTION(SetChildrenInActive).ACTION(GetKids);
}

void PickupManager::GetKids() {
    // Cleared first, so gathering again does not list a flower twice.
    _collectables.clear();
    for (Collectable* c : Object().GetComponentsInChildren<Collectable>()) _collectables.emplace_back(c);
}

void PickupManager::OnEnabled() {
    OnCollectEvent.Clear();
    if (Globals* globals = Globals::GameGlobals.Get()) {
        // In this order at a restart: every flower back, then every flower shown.
        globals->OnResetEvent.Add(this, &PickupManager::ResetAllCollectables);
        globals->OnResetEvent.Add(this, &PickupManager::SetChildrenActive);
    }
}

// Both handlers come off again here, so enabling the manager later does not register them a second
// time.
void PickupManager::OnDisabled() {
    OnCollectEvent.Clear();
    if (Globals* globals = Globals::GameGlobals.Get()) {
        globals->OnResetEvent.Remove(this, &PickupManager::ResetAllCollectables);
        globals->OnResetEvent.Remove(this, &PickupManager::SetChildrenActive);
    }
}

void PickupManager::CollectCurrency() {
    UI_Manager* ui = UI_Manager::Instance();
    if (::Currency* wallet = ui ? ui->ui_currency.Get() : nullptr) wallet->AddSoftCurrency(1);
    if (GameManager* run = GameManager::gameManager.Get()) run->activeFlightData.LevelPickups += 1;
    // Raised after the record has gone up, because the HUD's handler reads the new count from
    // there.
    OnCollectEvent.Raise();
}

void PickupManager::ResetAllCollectables() {
    for (const Ref<Collectable>& ref : _collectables) {
        Collectable* c = ref.Get();
        if (!c) continue;
        // The flag is read before the reset, which puts the flower back to its state at the start
        // of the run.
        if (c->isCollected) ++_collectcounter;
        c->ResetCollectable();
    }
}

void PickupManager::SetChildrenActive() {
    for (const Ref<Collectable>& ref : _collectables)
        if (Collectable* c = ref.Get()) {
            // The flower may not have started yet, so it is set up before it is enabled; a
            // repeated call does nothing.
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
