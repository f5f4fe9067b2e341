#pragma once
// The town's one floating menu: follows the chosen pip with its info, work and home buttons, and
// marks the pip's house while the home view is open.
#include "platform/SceneComponent.h"

class Character;
class LineRenderer;
class Slider;

class CharacterMenu : public SceneComponent {
public:
    static void Describe(Type<CharacterMenu>& type);

    /// The scene's menu, found once and cached; logs an error and gives null when there is none.
    static CharacterMenu* Instance();

    void OpenMenu(Ref<SceneObject> _character);
    void CloseMenu();
    void OpenInfoMenu();
    void OpenCharacterHouse();
    void CloseCharacterHouse();
    void PlaceMarker();
    void KeepPosition();

    Ref<SceneObject> SubMenu;
    Ref<Character> targetCharacter;
    Ref<SceneObject> targetTransform;
    Ref<SceneObject> infoButton, workButton, homeButton;
    Ref<SceneObject> LocationMarker;
    Vec3 menuOffset{0, 5, 0};
    bool MenuActive = false;
    static inline Ref<CharacterMenu> characterMenu;
    Ref<SceneObject> LineTarget;
    Ref<LineRenderer> infoLine, homeLine, workLine;
    Ref<Slider> SleepSlider, PrettynessSlider, totalHappyness;

private:
    void OnStart() override { CloseMenu(); }
    void OnFrame() override;
};
