/*
 * Gathers bubbles, lightning objects and rewards from three optional owners at creation, then
 * switches them as groups from those lists. Objects added below an owner later are not picked up.
 */
#include "flight/hazards/EnvironmentToxicManager.h"

#include <functional>

#include "flight/hazards/GP_ToxicBubble.h"
#include "flight/pickups/Collectable.h"
#include "platform/SceneObject.h"

void EnvironmentToxicManager::Describe(Type<EnvironmentToxicManager>& type) {
    type.FIELD(BubblesOwner).FIELD(LightningOwner).FIELD(RewardOwner);
    type.ACTION(SetToxicEnvironment).ACTION(SetReward);
}

void EnvironmentToxicManager::OnCreate() {
    if (RewardOwner)
        for (Collectable* c : RewardOwner->GetComponentsInChildren<Collectable>()) _rewards.emplace_back(c);
    if (BubblesOwner)
        for (GP_ToxicBubble* b : BubblesOwner->GetComponentsInChildren<GP_ToxicBubble>())
            _bubbles.emplace_back(b);
    if (LightningOwner) {
        std::function<void(SceneObject&)> gather = [&](SceneObject& o) {
            // An inactive object is skipped with everything below it, so lightning parts that were
            // off at creation are not switched on by this manager.
            if (!o.ActiveSelf()) return;
            _lightning.emplace_back(&o);
            for (const auto& child : o.Children()) gather(*child);
        };
        gather(*LightningOwner);
    }
    // Has to follow the gathering: once the lightning is off, gather would pass over it as
    // inactive.
    SetToxicEnvironment(false);
}

void EnvironmentToxicManager::SetToxicEnvironment(bool _on) {
    if (BubblesOwner)
        for (Ref<GP_ToxicBubble>& ref : _bubbles)
            if (GP_ToxicBubble* b = ref.Get()) {
                // Enable is re-entered even by a bubble already in it, so switching on twice
                // restarts the regrowth.
                if (_on) {
                    b->ResetBubbles();
                    b->SwitchState(GP_ToxicBubble::States::Enable);
                } else {
                    b->SwitchState(GP_ToxicBubble::States::Disable);
                }
            }
    if (LightningOwner)
        for (Ref<SceneObject>& o : _lightning)
            if (o) o->SetActive(_on);
}

void EnvironmentToxicManager::SetReward(bool _on) {
    for (Ref<Collectable>& ref : _rewards) {
        Collectable* c = ref.Get();
        if (!c) continue;
        if (_on) {
            c->Object().SetActive(true);
            c->EnableDisableCollectable(true);
            c->SetPhysical(false);
            // Clearing the flag lets a reward that was already taken count as untaken when it is
            // shown again.
            c->isCollected = false;
        } else {
            c->EnableDisableCollectable(false);
            c->Object().SetActive(false);
        }
    }
}
