/*
 * Keeps a menu above one pip by moving the menu's own object every frame. OpenMenu stores the pip,
 * OnFrame follows it for as long as that reference holds, and CloseMenu clears it, which ends the
 * following. The component closes itself on start, so it begins with no pip and the house view
 * reset.
 */
#include "hub/towns/bubble/CharacterMenu.h"

#include "hub/towns/hex/Character.h"
#include "platform/Canvas.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/TweenAnimation.h"

void CharacterMenu::Describe(Type<CharacterMenu>& type) {
    type.FIELD(SubMenu).FIELD(targetCharacter).FIELD(targetTransform).FIELD(infoButton).FIELD(workButton);
    type.FIELD(homeButton).FIELD(LocationMarker).FIELD(menuOffset).FIELD(MenuActive).FIELD(characterMenu);
    type.FIELD(LineTarget).FIELD(infoLine).FIELD(homeLine).FIELD(workLine).FIELD(SleepSlider);
    type.FIELD(PrettynessSlider).FIELD(totalHappyness);
    type.ACTION(OpenMenu).ACTION(CloseMenu).ACTION(OpenInfoMenu).ACTION(OpenCharacterHouse);
    type.ACTION(CloseCharacterHouse).ACTION(PlaceMarker).ACTION(KeepPosition);
}

// A failed search is not remembered, so each call without a menu searches and logs again. Callers
// must handle null.
CharacterMenu* CharacterMenu::Instance() {
    if (CharacterMenu* m = characterMenu.Get()) return m;
    characterMenu = FindAnyOfType<CharacterMenu>();
    if (!characterMenu) Log::Error("the town needs one active CharacterMenu in its scene");
    return characterMenu.Get();
}

void CharacterMenu::CloseMenu() {
    MenuActive = false;
    targetCharacter = nullptr;
    targetTransform = nullptr;
    // Brings the three buttons back and hides the marker, so the next pip does not inherit an open
    // house view.
    CloseCharacterHouse();
    if (SceneObject* m = SubMenu.Get()) {
        m->SetActive(false);
        Tween(*m).Scale(0.1f, 0.5f);
    }
}

void CharacterMenu::OpenMenu(Ref<SceneObject> _character) {
    SceneObject* pip = _character.Get();
    // An empty reference changes nothing: a menu already open stays with its current pip.
    if (!pip) return;
    // This may be null for an object without a Character; following needs only targetTransform.
    targetCharacter = pip->GetComponent<Character>();
    targetTransform = pip;
    if (SceneObject* m = SubMenu.Get()) {
        m->SetActive(true);
        Tween(*m).Scale(1, 0.5f);
    }
}

void CharacterMenu::OnFrame() {
    if (!targetTransform) return;
    // Set here rather than in OpenMenu, so the flag turns true on the first frame after opening.
    MenuActive = true;
    KeepPosition();
}

void CharacterMenu::KeepPosition() {
    // With the default offset of (0, 5, 0), a pip at (2, 0, 3) puts the menu at (2, 5, 3).
    if (SceneObject* pip = targetTransform.Get()) Object().SetPosition(pip->Position() + menuOffset);
}

void CharacterMenu::OpenInfoMenu() {
    for (auto* b : {&infoButton, &workButton, &homeButton})
        if (SceneObject* o = b->Get()) o->SetActive(true);
}

void CharacterMenu::OpenCharacterHouse() {
    // The home button is left as it is; CloseCharacterHouse switches on all three.
    for (auto* b : {&infoButton, &workButton})
        if (SceneObject* o = b->Get()) o->SetActive(false);
    PlaceMarker();
}

void CharacterMenu::CloseCharacterHouse() {
    for (auto* b : {&infoButton, &workButton, &homeButton})
        if (SceneObject* o = b->Get()) o->SetActive(true);
    if (SceneObject* marker = LocationMarker.Get()) marker->SetActive(false);
}

void CharacterMenu::PlaceMarker() {
    if (SceneObject* marker = LocationMarker.Get()) {
        marker->SetActive(true);
        marker->SetPosition(Vec3(0));
    }
}
