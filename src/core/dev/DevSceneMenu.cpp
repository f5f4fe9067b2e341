/*
 * Builds the menu once, at creation, and then compares its list with the scenes found in the
 * content. A press on a button and a call by index both end in Open, which saves before it loads.
 */
#include "core/dev/DevSceneMenu.h"

#include <algorithm>

#include "core/dev/DevSceneList.h"
#include "core/save/SaveLoad.h"
#include "platform/Button.h"
#include "platform/CanvasText.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

void DevSceneMenu::Describe(Type<DevSceneMenu>& type) {
    type.FIELD(list).Required().FIELD(buttonTemplate).Required().FIELD(container).Required();
    type.FIELD(sceneCount).FIELD(unlisted).ACTION(OpenIndex).ACTION(Open);
}

void DevSceneMenu::Open(const std::string& scene) {
    SaveLoad::Save();
    Scenes::LoadInBackground(scene, SceneLoadMode::Replace);
}

bool DevSceneMenu::OpenIndex(int index) {
    // A missing list or a bad index is refused before the cast to an unsigned size, where -1 would
    // turn into a huge index.
    if (!list || index < 0 || index >= static_cast<int>(list->scenes.size())) return false;
    Open(list->scenes[static_cast<size_t>(index)].scene);
    return true;
}

void DevSceneMenu::OnCreate() {
    sceneCount = 0;
    if (list && buttonTemplate && container) {
        Scene* scene = Object().GetScene();
        for (const DevSceneEntry& entry : list->scenes) {
            SceneObject* button = scene->Spawn(*buttonTemplate, container.Get(), Vec3(0));
            // Named after the scene's own name, so that a script can press it: Menu/Grid/StageCards.
            const std::string& path = entry.scene;
            // For "dev/StageCards" the slash is at 3, so the name starts at 4. Without a slash the
            // search gives npos, and adding 1 wraps to 0, which keeps the whole path.
            button->SetName(path.substr(path.find_last_of('/') + 1));
            if (SceneObject* title = button->Find("Title"))
                if (auto* text = title->GetComponent<CanvasText>()) text->SetText(entry.title);
            if (SceneObject* about = button->Find("About"))
                if (auto* text = about->GetComponent<CanvasText>()) text->SetText(entry.about);
            if (auto* b = button->GetComponent<Button>()) {
                // The listener gets its own copy of the path, so it does not depend on the list
                // entry later.
                const std::string target = entry.scene;
                b->onClick.listeners.Add(
                    button, [target] { Open(target); }, this);
            }
            ++sceneCount;
        }
    }
    // What the content holds and the list forgets, the menu's own scene aside.
    unlisted.clear();
    // This runs without a list too; every development scene but the menu's own then counts as
    // unlisted.
    const std::string own = Object().GetScene()->Name();
    for (const std::string& name : Resources::List("scenes/dev", ".yaml")) {
        const std::string scene = "dev/" + name;
        const bool listed = list && std::any_of(list->scenes.begin(), list->scenes.end(),
                                                [&](const DevSceneEntry& e) { return e.scene == scene; });
        if (listed || scene == own) continue;
        if (!unlisted.empty()) unlisted += ",";
        unlisted += scene;
    }
}
