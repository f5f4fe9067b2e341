#pragma once
// A button's fold-out menu: it grows open in 0.5 s, and shrinks and hides in 0.5 s when pressed again.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class OpenSubMenu : public SceneComponent {
public:
    static void Describe(Type<OpenSubMenu>& type);

    /// Opens a closed menu, closes an open one.
    void openSubMenu();
    void CloseSubMenu();
    void SetNonActive();

    Ref<SceneObject> subMenu;
    bool IsOpen = false;

private:
    void OnStart() override { CloseSubMenu(); }
};
