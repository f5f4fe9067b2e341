#pragma once
// One skin button of the pip info card: the skin's name and picture once owned, a lock and its price
// while for sale; a selected skin is dimmed and cannot be pressed again.
#include "hub/towns/select/SkinState.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Button;
class CanvasImage;
class CanvasText;
class CharacterInfo;
class Sprite;
struct CharacterSkin;

class UI_CharacterSkinButton : public SceneComponent {
public:
    static void Describe(Type<UI_CharacterSkinButton>& type);

    void LoadButton(CharacterInfo* charInfo, int id, int skinID);
    void SetSkinButton(SkinState state);
    void SelectButton(bool select);
    /// Owned from now on, and stored under the skin key.
    void SaveSkinUnlock();

    int id = 0;
    int SkinID = 0;
    CharacterInfo* _info = nullptr;
    const CharacterSkin* _skin = nullptr;
    SkinState skinState = SkinState::Locked;
    bool isSelected = false;
    Ref<Button> thisButton;
    Ref<CanvasText> mainTextField, CostTextField;
    Ref<CanvasImage> MainButtonGraphic, MainButtonLine, icon;
    Ref<SceneObject> CostPanel;
    Sprite *Sprite_Unlocked = nullptr, *Sprite_Locked = nullptr, *Sprite_Selected = nullptr,
           *Sprite_LockIcon = nullptr;
    Color C_blueDark = Colors::Hex("#2a6fb0");
    Color C_blueLight = Colors::Hex("#7ee0ff");
    Color C_Yellow = Colors::Hex("#ffd84a");
    Color C_purpleDark = Colors::Hex("#2a2244");
    Color C_purpleLight = Colors::Hex("#5d4a78");

private:
    void OnCreate() override;
    void SetLook();
};
