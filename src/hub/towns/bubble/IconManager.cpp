/*
 * Shows a wish icon and, independently of it, timed thoughts. ShowThought stores the picture,
 * picks the background, opens the bubble and starts thoughtTimer, which closes it later. Delayed
 * calls to SetActive and SetInactive fit the picture and the hiding to the scale animations. The
 * thoughOpen flag ties this together: it stays set from opening until the timer's second wait is
 * over.
 */
#include "hub/towns/bubble/IconManager.h"

#include "hub/towns/hex/Character.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

void IconManager::Describe(Type<IconManager>& type) {
    type.FIELD(wishIcon).FIELD(Wish_Active).FIELD(Wish_ActiveSelected).FIELD(Wish_Achieved).FIELD(_renderer);
    type.FIELD(iconHolder).FIELD(thoughtBubble).FIELD(tinyBubble).FIELD(midBubble).FIELD(thoughtBubbleBG);
    type.FIELD(thoughtBubbleIcon).FIELD(thoughtBG_good).FIELD(thoughtBG_bad).FIELD(activeSprite);
    type.FIELD(thoughOpen).FIELD(thoughDelay).FIELD(thoughtTime).FIELD(localCharacter);
    type.ACTION(SetIcon).ACTION(ShowThought).ACTION(OpenThoughtBubble).ACTION(CloseThoughtBubble);
    type.ACTION(ThoughtBubble_IsGood).ACTION(SetActive).ACTION(SetInactive);
}

void IconManager::OnCreate() {
    // Climbs from this object through its parents and stops at the nearest Character. If there is
    // none, localCharacter stays empty.
    for (SceneObject* o = &Object(); o && !localCharacter; o = o->Parent())
        localCharacter = o->GetComponent<Character>();
    if (SceneObject* holder = iconHolder.Get()) _renderer = holder->GetComponent<SpriteRenderer>();
    if (SpriteRenderer* r = _renderer.Get()) r->sprite = nullptr;
    CloseThoughtBubble();
}

void IconManager::SetIcon(WishIcons icon) {
    // Looks the renderer up again if it is not set yet, so the icon does not depend on OnCreate
    // having found it.
    if (!_renderer)
        if (SceneObject* holder = iconHolder.Get()) _renderer = holder->GetComponent<SpriteRenderer>();
    SpriteRenderer* r = _renderer.Get();
    if (!r) return;
    switch (icon) {
        case WishIcons::SelectedWish:
            r->sprite = Wish_ActiveSelected;
            break;
        case WishIcons::ActiveWish:
            r->sprite = Wish_Active;
            break;
        case WishIcons::AchievedWish:
            r->sprite = Wish_Achieved;
            break;
        case WishIcons::None:
            r->sprite = nullptr;
            break;
    }
}

void IconManager::ShowThought(Sprite* _sprite, bool _isGood) {
    // A thought that arrives too early is dropped, not queued.
    if (thoughOpen) return;
    // The picture must be stored before opening, because SetActive reads it 1.5 seconds later.
    activeSprite = _sprite;
    ThoughtBubble_IsGood(_isGood);
    OpenThoughtBubble();
    StartRoutine(thoughtTimer());
}

void IconManager::ThoughtBubble_IsGood(bool isGood) {
    if (SpriteRenderer* bg = thoughtBubbleBG.Get()) bg->sprite = isGood ? thoughtBG_good : thoughtBG_bad;
}

// Sets the flag but starts no timer. thoughtTimer is what clears the flag, so after a direct call
// ShowThought stays ignored.
void IconManager::OpenThoughtBubble() {
    thoughOpen = true;
    if (SceneObject* b = thoughtBubble.Get()) {
        b->SetActive(true);
        Tween(*b).Scale(Vec3(3), 0.5f);
    }
    if (SceneObject* t = tinyBubble.Get()) Tween(*t).Scale(1, 0.1f);
    if (SceneObject* m = midBubble.Get()) Tween(*m).Scale(1, 0.5f).Delay(0.5f);
    if (SpriteRenderer* bg = thoughtBubbleBG.Get()) Tween(bg->Object()).Scale(1, 0.5f).Delay(1);
    // The cloud waits 1 second and grows for 0.5, so the picture appears at 1.5. The method is
    // named as text, so a rename must change this string too.
    CallLater("SetActive", 1.5f);
}

void IconManager::SetActive() {
    if (SpriteRenderer* icon = thoughtBubbleIcon.Get()) icon->sprite = activeSprite;
}

void IconManager::SetInactive() {
    if (SceneObject* b = thoughtBubble.Get()) b->SetActive(false);
}

ResumableRoutine IconManager::thoughtTimer() {
    // With a delay of 8, closing begins at 8 seconds, the bubble is switched off at 8.5 and the
    // next thought may come at 16. Keep the delay above 1.5, or SetActive would put the picture
    // back after the close had cleared it.
    co_await Seconds(thoughDelay);
    CloseThoughtBubble();
    co_await Seconds(thoughDelay);
    thoughOpen = false;
}

void IconManager::CloseThoughtBubble() {
    Vec3 small(0.1f);
    if (SceneObject* t = tinyBubble.Get()) Tween(*t).Scale(small, 0.1f);
    if (SceneObject* m = midBubble.Get()) Tween(*m).Scale(small, 0.1f);
    if (SpriteRenderer* bg = thoughtBubbleBG.Get()) Tween(bg->Object()).Scale(small, 0.1f);
    if (SceneObject* b = thoughtBubble.Get()) Tween(*b).Scale(small, 0.5f);
    if (SpriteRenderer* icon = thoughtBubbleIcon.Get()) icon->sprite = nullptr;
    // Waits out the 0.5 second shrink; switching the bubble off at once would cut the animation
    // short.
    CallLater("SetInactive", 0.5f);
}
