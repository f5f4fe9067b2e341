/*
 * The static reference decides which copy stays: the first to be created claims it, and a later
 * one leaves before it is kept across loads.
 */
#include "core/dev/DevSceneReturn.h"

#include "core/dev/DevSceneMenu.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

void DevSceneReturn::Describe(Type<DevSceneReturn>& type) {
    type.FIELD(menuScene).FIELD(hiddenIn).FIELD(button).FIELD(kept).ACTION(Return);
}

void DevSceneReturn::OnCreate() {
    if (kept && kept.Get() != this) {
        Object().Destroy();
        return;
    }
    kept = this;
    Object().KeepAcrossLoads();
}

void DevSceneReturn::OnAfterFrame() {
    if (!button) return;
    bool away = true;
    // One open scene from the list is enough to hide the button.
    for (const std::string& scene : hiddenIn) away = away && Scenes::Find(scene) == nullptr;
    if (button->ActiveSelf() != away) button->SetActive(away);
}

void DevSceneReturn::Return() { DevSceneMenu::Open(menuScene); }
