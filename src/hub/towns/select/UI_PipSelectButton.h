#pragma once
// One button of the menu-style pip select: a pip (its still portrait, its name, its price while
// locked) or one of a pip's named rig skins (its picture). It reads its lock from the save by the
// key's existence alone, so a pip bought in any town counts, and stores a purchase as a bool.
#include <string>

#include "hub/lineup/UI_ButtonState.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasImage;
class CanvasText;
class CharacterInfo;
class Material;
class RigAnimation;
class RigAsset;
class Template;
class Sprite;

class UI_PipSelectButton : public SceneComponent {
public:
    static void Describe(Type<UI_PipSelectButton>& type);

    /// "CharacterUnlocked_" and the pip id, in the main save.
    static std::string PipKey(int id);
    /// "CharacterSkinUnlocked_", the pip id and the skin index with nothing between: pip 1's skin 12
    /// and pip 11's skin 2 share a key. Saves hold it so, and skins stay below ten here.
    static std::string SkinKey(int id, int skinID);

    void LoadButton(CharacterInfo* info, int id);
    void LoadSkin(CharacterInfo* info, int id, int skinID);
    void LoadCharacterLock();
    void LoadCharacterSkinLock();
    void SwitchState(UI_ButtonState newState);
    void Select() { SwitchState(UI_ButtonState::Selected); }
    /// Back to Unlocked or Locked by the lock.
    void Deselect() { SwitchState(unlocked ? UI_ButtonState::Unlocked : UI_ButtonState::Locked); }
    void SaveCharacterUnlock();
    void SaveSkinUnlock();
    bool IsUnlocked() const { return unlocked; }
    /// The skin this button stands for, or null (a pip button, or an index the pip lacks).
    const struct CharacterSkin* Skin() const;
    /// The rig data of a pip's model template (its root RigAnimation's), or null.
    static RigAsset* ModelRig(const Template* model);

    int id = 0;
    int skinID = 0;
    bool isSkinButton = false;
    CharacterInfo* characterInfo = nullptr;
    bool unlocked = false;
    UI_ButtonState state = UI_ButtonState::Locked;

    Sprite *blueFrame = nullptr, *yellowFrame = nullptr, *whiteFrame = nullptr, *lightBlueFrame = nullptr,
           *lightYellowFrame = nullptr;
    Color lightBlueColor = Colors::Hex("#7ee0ff");
    Color yellowColor = Colors::Hex("#ffd84a");
    Color blueColor = Colors::Hex("#2a6fb0");
    Material *graphicHidden = nullptr, *graphicShown = nullptr;
    Ref<RigAnimation> rigGraphic;
    Ref<CanvasImage> InnerFrame, OuterFrame, Cost_Graphic, pipGraphic;
    Ref<CanvasText> textfield_Name_locked, textfield_Name_Unlocked, textfield_Costs;

private:
    void SetText();
    void SetModel();
};
