/*
 * Plays a bubble's looks entirely through tweens: SetActive starts the pulse at start, and a bump
 * by the pip runs Triggered, which swaps the pulse for a pop and a fade.
 */
#include "flight/hazards/ToxicBubble.h"

#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

void ToxicBubble::Describe(Type<ToxicBubble>& type) {
    type.FIELD(_graphic).FIELD(_isActive).FIELD(outerCollider).FIELD(centerCollider);
    type.ACTION(SetActive).ACTION(Triggered).ACTION(SetInactive);
}

void ToxicBubble::OnCreate() {
    if (!_graphic) _graphic = Object().GetComponentInChildren<SpriteRenderer>(true);
}

void ToxicBubble::SetActive() {
    _isActive = true;
    if (_graphic) Tween(_graphic->Object()).PunchScale(Vec3(1.1f), 1, 2, 1).Loop(Loop::Yoyo);
}

void ToxicBubble::Triggered() {
    if (!_graphic) return;
    // The pulse and the pop both punch the object's scale, so the pulse must end first.
    Tweens::Kill(_graphic->Object());
    Tween(*_graphic).Fade(0, 0.25f);
    // The fade above takes 0.25 s and this punch 0.75 s, so the graphic has faded before
    // SetInactive runs.
    Tween(_graphic->Object()).PunchScale(Vec3(0.5f, 1.5f, 1.5f), 0.75f, 5, 1).OnComplete([this] {
        SetInactive();
    });
}

void ToxicBubble::SetInactive() {
    if (_graphic) Tween(*_graphic).Fade(0, 0.15f);
}

void ToxicBubble::OnContactBegin(const Contact2D& contact) {
    if (_isActive && contact.other && contact.other->HasTag("Player")) Triggered();
}
