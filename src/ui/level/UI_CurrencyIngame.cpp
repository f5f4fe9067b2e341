/*
 * Keeps a label in step with the run's collected flowers by listening to two events instead of
 * polling. Enabling subscribes to the global reset event and lets Setup attach to the pickup
 * manager; both events end in UpdateText, the reset by way of a delayed call. Disabling detaches
 * from both, so the two sides have to stay matched.
 */
#include "ui/level/UI_CurrencyIngame.h"

#include <fmt/format.h>

#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/pickups/PickupManager.h"
#include "platform/CanvasText.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

void UI_CurrencyIngame::Describe(Type<UI_CurrencyIngame>& type) {
    type.FIELD(text).FIELD(_manager).ACTION(Setup).ACTION(UpdateText);
}

void UI_CurrencyIngame::OnEnabled() {
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Add(this, &UI_CurrencyIngame::Restarted);
    Setup();
}

// The restart makes the run's new record only after the reset event, so the count is read a frame on.
void UI_CurrencyIngame::Restarted() { CallLater("UpdateText", 0); }

// Without a run or a pickup manager it returns early and keeps the manager it had.
void UI_CurrencyIngame::Setup() {
    GameManager* run = GameManager::gameManager.Get();
    if (!run || !run->Object().ActiveInHierarchy()) return;
    PickupManager* manager = FindAnyOfType<PickupManager>();
    if (!manager) return;
    // Lets go of the former manager before the reference is overwritten, since afterwards it could
    // no longer be reached to unsubscribe.
    if (PickupManager* old = _manager.Get()) old->OnCollectEvent.Remove(this, &UI_CurrencyIngame::UpdateText);
    _manager = manager;
    // Removing before adding leaves a single subscription however often Setup runs on the same
    // manager.
    manager->OnCollectEvent.Remove(this, &UI_CurrencyIngame::UpdateText);
    manager->OnCollectEvent.Add(this, &UI_CurrencyIngame::UpdateText);
    UpdateText();
}

// The total is the manager's list size at this moment. If the run, the manager or the label is
// missing, the old text stays.
void UI_CurrencyIngame::UpdateText() {
    GameManager* run = GameManager::gameManager.Get();
    PickupManager* manager = _manager.Get();
    if (!run || !manager || !text) return;
    text->SetText(
        fmt::format("<b>{} / {}</b>", run->activeFlightData.LevelPickups, manager->_collectables.size()));
}

void UI_CurrencyIngame::OnDisabled() {
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &UI_CurrencyIngame::Restarted);
    if (PickupManager* manager = _manager.Get())
        manager->OnCollectEvent.Remove(this, &UI_CurrencyIngame::UpdateText);
}
