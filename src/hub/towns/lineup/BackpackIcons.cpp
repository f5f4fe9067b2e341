/*
 * Builds a fixed set of icons once and then shows a count by switching them on and off, without
 * spawning more.
 */
#include "hub/towns/lineup/BackpackIcons.h"

#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

std::vector<Ref<SceneObject>> BackpackIcons::Make(Template* slot, SceneObject* parent, int count) {
    std::vector<Ref<SceneObject>> icons;
    // Without a template or parent the list is empty, and Show then does nothing.
    if (!slot || !parent) return icons;
    for (int i = 0; i < count; ++i) {
        SceneObject* icon = parent->GetScene()->Spawn(*slot, parent, parent->Position());
        icon->SetName("Backpack" + std::to_string(i));
        icon->SetLocalScale(Vec3(1));
        icon->SetActive(false);
        icons.push_back(icon);
    }
    return icons;
}

void BackpackIcons::Show(const std::vector<Ref<SceneObject>>& icons, int amount) {
    // Amount 3 shows indexes 0 to 2; zero or less hides them all.
    for (size_t i = 0; i < icons.size(); ++i)
        if (SceneObject* icon = icons[i].Get()) icon->SetActive(static_cast<int>(i) < amount);
}
