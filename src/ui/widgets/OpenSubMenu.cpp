/*
 * Toggles a menu by scaling it and hiding it with a delayed call. IsOpen ties the two together:
 * SetNonActive reads it when the delay ends.
 */
#include "ui/widgets/OpenSubMenu.h"

#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"

namespace {
constexpr float FoldTime = 0.5f;  // seconds
}

void OpenSubMenu::Describe(Type<OpenSubMenu>& type) {
    type.FIELD(subMenu).FIELD(IsOpen).ACTION(openSubMenu).ACTION(CloseSubMenu).ACTION(SetNonActive);
}

void OpenSubMenu::openSubMenu() {
    if (IsOpen) {
        CloseSubMenu();
        return;
    }
    if (!subMenu) return;
    subMenu->SetActive(true);
    IsOpen = true;
    // Stops a shrink still in progress, which would otherwise pull the scale towards 0.1 against
    // the growth.
    Tweens::Kill(*subMenu);
    Tween(*subMenu).Scale(1, FoldTime).Ease(Ease::OutBack);
}

void OpenSubMenu::CloseSubMenu() {
    IsOpen = false;
    if (!subMenu) return;
    Tweens::Kill(*subMenu);
    Tween(*subMenu).Scale(0.1f, FoldTime);
    CallLater("SetNonActive", FoldTime);
}

void OpenSubMenu::SetNonActive() {
    // A menu opened again meanwhile stays.
    if (!IsOpen && subMenu) subMenu->SetActive(false);
}
