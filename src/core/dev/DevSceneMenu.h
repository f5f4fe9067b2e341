#pragma once
// The start menu of the development scenes: one button per line of its list, made from a template
// into a container (a grid), each opening its scene in place of every open one.
#include <string>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class DevSceneList;
class Template;

class DevSceneMenu : public SceneComponent {
public:
    static void Describe(Type<DevSceneMenu>& type);

    /// Opens the scene of line `index`; false for a line that does not exist.
    bool OpenIndex(int index);
    /// Opens `scene` in place of every open one, saving the currencies first.
    static void Open(const std::string& scene);

    DevSceneList* list = nullptr;
    Template* buttonTemplate = nullptr;  // a button with children Title and About
    Ref<SceneObject> container;
    int sceneCount = 0;  // buttons made
    /// Development scenes in the content that the list lacks, comma-separated; empty when none.
    std::string unlisted;

private:
    void OnCreate() override;
};
