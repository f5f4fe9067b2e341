#pragma once
// Over a town pip's head: the wish icon and the thought bubble, which pops up in three stages (a tiny
// bubble, a middle one, the cloud), shows its picture, holds it `thoughDelay` seconds and shrinks
// away; the next thought may open `thoughDelay` seconds after that.
#include "platform/SceneComponent.h"

class Character;
class Sprite;
class SpriteRenderer;

class IconManager : public SceneComponent {
public:
    MEMBER_ENUM(WishIcons, None, ActiveWish, SelectedWish, AchievedWish)

    static void Describe(Type<IconManager>& type);

    void SetIcon(WishIcons icon);
    /// Ignored while a thought is open.
    void ShowThought(Sprite* _sprite, bool _isGood);
    void OpenThoughtBubble();
    void CloseThoughtBubble();
    void ThoughtBubble_IsGood(bool isGood);
    void SetActive();    // the picture appears, once the cloud has grown
    void SetInactive();  // the cloud goes, once it has shrunk
    ResumableRoutine thoughtTimer();

    WishIcons wishIcon = WishIcons::None;
    Sprite* Wish_Active = nullptr;
    Sprite* Wish_ActiveSelected = nullptr;
    Sprite* Wish_Achieved = nullptr;
    Ref<SpriteRenderer> _renderer;
    Ref<SceneObject> iconHolder;
    Ref<SceneObject> thoughtBubble;
    Ref<SceneObject> tinyBubble;
    Ref<SceneObject> midBubble;
    Ref<SpriteRenderer> thoughtBubbleBG;
    Ref<SpriteRenderer> thoughtBubbleIcon;
    Sprite* thoughtBG_good = nullptr;
    Sprite* thoughtBG_bad = nullptr;
    Sprite* activeSprite = nullptr;
    bool thoughOpen = false;
    float thoughDelay = 8;  // seconds shown, and seconds closed before the next
    float thoughtTime = 0;
    Ref<Character> localCharacter;

private:
    void OnCreate() override;
};
