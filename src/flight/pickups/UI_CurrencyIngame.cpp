/*
 * Shows the run's pickups over the size of the manager's flower list. Text is rewritten on the
 * manager's collect event and whenever the check after each frame finds a different number. Attach
 * keeps the subscription on one manager at a time.
 */
#include "flight/pickups/UI_CurrencyIngame.h"

#include <fmt/format.h>

#include "core/game/GameManager.h"
#include "flight/pickups/PickupManager.h"
#include "platform/CanvasText.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

void UI_CurrencyIngame::Describe(Type<UI_CurrencyIngame>& type) {
    type.FIELD(label).FIELD(manager).ACTION(UpdateText);
}

void UI_CurrencyIngame::OnEnabled() {
    if (!label) label = GetComponent<CanvasText>();
    GameManager* run = GameManager::gameManager.Get();
    // Without a manager in the scene this attaches to none, and OnAfterFrame keeps looking while
    // the run is active.
    if (run && run->IsActive()) Attach(FindAnyOfType<PickupManager>());
    UpdateText();
}

void UI_CurrencyIngame::OnDisabled() {
    if (PickupManager* m = manager.Get()) m->OnCollectEvent.Remove(this, &UI_CurrencyIngame::UpdateText);
}

void UI_CurrencyIngame::Attach(PickupManager* found) {
    if (PickupManager* old = manager.Get()) old->OnCollectEvent.Remove(this, &UI_CurrencyIngame::UpdateText);
    manager = found;
    if (found) {
        // Removed first, so it is never added twice.
        found->OnCollectEvent.Remove(this, &UI_CurrencyIngame::UpdateText);
        found->OnCollectEvent.Add(this, &UI_CurrencyIngame::UpdateText);
    }
}

void UI_CurrencyIngame::OnAfterFrame() {
    GameManager* run = GameManager::gameManager.Get();
    if (!manager && run && run->IsActive()) Attach(FindAnyOfType<PickupManager>());
    int pickups = run ? run->activeFlightData.LevelPickups : 0;
    int total = manager ? int(manager->_collectables.size()) : 0;
    // After a restart 7 / 20 becomes 0 / 20 through this check. It also catches pickups if the
    // manager was enabled again and so dropped its handlers.
    if (pickups != _shownPickups || total != _shownTotal) UpdateText();
}

void UI_CurrencyIngame::UpdateText() {
    GameManager* run = GameManager::gameManager.Get();
    // Stored even when there is no label, so that OnAfterFrame does not see the same change again
    // every frame.
    _shownPickups = run ? run->activeFlightData.LevelPickups : 0;
    _shownTotal = manager ? int(manager->_collectables.size()) : 0;
    if (CanvasText* text = label.Get())
        text->SetText(fmt::format("<b>{} / {}</b>", _shownPickups, _shownTotal));
}
