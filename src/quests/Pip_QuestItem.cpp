/*
 * Turns overlaps with the flying pip into quest triggers and keeps one item's state. The holder
 * calls SetupItem first and then opens or closes the item with SetActiveState. An overlap leads to
 * TriggeredByPlayer, which asks the holder whether the trigger counts and marks the item collected
 * on a yes. Fades act on a child copy of the sprite, so hiding the picture leaves the item's own
 * object on.
 */
#include "quests/Pip_QuestItem.h"

#include "flight/pip/FlightControlled.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "quests/QuestItem_Holder.h"

namespace {
constexpr float kStateFade = 0.5f;  // seconds
constexpr float kInactiveAlpha = 0.25f;
constexpr float kCollectFade = 0.25f;  // seconds

/// Only the flown pip, while it flies, triggers quest items.
bool IsFlyingPip(Collider2D& other) {
    if (!other.HasTag("Player")) return false;
    // The collider may belong to a child of the pip, so the pip is looked for upwards in the
    // hierarchy.
    const FlightControlled* pip = other.Object().GetComponentInParent<FlightControlled>();
    return pip && pip->flightState == FlightControlled::Flight_States::flight;
}
}  // namespace

void Pip_QuestItem::Describe(Type<Pip_QuestItem>& type) {
    type.FIELD(type).FIELD(TimeBeforeTriggered).FIELD(AmountToAdd).FIELD(recolorSprite).FIELD(_isActive);
    type.FIELD(_sp).FIELD(_questItemHolder).FIELD(ItemScore).FIELD(SpriteNum).FIELD(_isCollected);
    type.FIELD(_startPos)
        .FIELD(_startRot)
        .FIELD(_playerIsInTrigger)
        .FIELD(timer)
        .FIELD(_coll)
        .FIELD(_isSetup);
    type.FIELD(onCollect).FIELD(_oldSprite);
    type.ACTION(TriggeredByPlayer).ACTION(SetCollider).ACTION(ColorSprite);
}

void Pip_QuestItem::SetupItem(QuestItem_Holder* holder) {
    // The holder calls this again at each reset. Without the guard the item would take its current
    // place as its start and gain a second child sprite.
    if (_isSetup) return;
    _isSetup = true;
    _startPos = Object().Position();
    _startRot = Object().Euler();
    _questItemHolder = holder;
    _oldSprite = GetComponent<SpriteRenderer>();
    _coll = GetComponent<Collider2D>();
    CreateChildSprite();
}

void Pip_QuestItem::CreateChildSprite() {
    SceneObject* child = Object().CreateChild("QuestItemSprite");
    child->SetLocalPosition({0, 0, 0});
    child->SetLocalScale({1, 1, 1});
    auto* copy = child->AddComponent<SpriteRenderer>();
    if (SpriteRenderer* own = _oldSprite.Get()) {
        copy->sprite = own->sprite;
        copy->material = own->material;
        copy->sortingLayer = own->sortingLayer;
        copy->sortingOrder = own->sortingOrder;
        copy->color = own->color;
        // Hidden once its look has been copied, or the sprite would be drawn twice.
        own->SetEnabled(false);
    }
    _sp = copy;
}

void Pip_QuestItem::Reset() {
    Object().SetPosition(_startPos);
    Object().SetEuler(_startRot);
}

void Pip_QuestItem::SetActiveState(bool active) {
    // Holders switch their whole list at once, and this keeps a collected item from fading back
    // in. A reset must clear _isCollected first to get past it.
    if (_isCollected) return;
    _isActive = active;
    if (SpriteRenderer* sp = _sp.Get()) {
        // The collect fade ends by switching this object off, so it has to be on again before a
        // fade to full can show.
        if (active) sp->Object().SetActive(true);
        Tween(*sp).Fade(active ? 1.0f : kInactiveAlpha, kStateFade);
    }
    SetCollider(active);
}

void Pip_QuestItem::SetCollider(bool on) {
    if (Collider2D* c = _coll.Get()) c->SetEnabled(on);
}

void Pip_QuestItem::TriggeredByPlayer() {
    if (!_isActive || _isCollected) return;
    QuestItem_Holder* holder = _questItemHolder.Get();
    // A refusal, as from a backpack that cannot collect, leaves the flags and the collider alone,
    // so a later trigger can still count.
    if (holder && holder->QuestItemTriggered(this)) {
        _isCollected = true;
        _playerIsInTrigger = false;
        _isActive = false;
        StopAllRoutines();
        SetCollider(false);
    }
    TriggeredFeedback(0);
}

void Pip_QuestItem::TriggeredFeedback(float /*targetScore*/) {
    SpriteRenderer* sp = _sp.Get();
    if (!sp) return;
    // A state fade may still be running; it is ended first so that two fades do not drive the same
    // alpha.
    Tweens::Kill(*sp, true);
    // The callback looks the sprite up again through a Ref, because it may be gone when the fade
    // ends.
    Ref<SpriteRenderer> fading = sp;
    Tween(*sp).Fade(0, kCollectFade).OnComplete([fading] {
        if (SpriteRenderer* s = fading.Get()) s->Object().SetActive(false);
    });
}

void Pip_QuestItem::OnOverlapBegin(Collider2D& other) {
    if (!IsFlyingPip(other)) return;
    _playerIsInTrigger = true;
    if (type == TriggerType::Enter)
        TriggeredByPlayer();
    else if (type == TriggerType::Stay)
        Restart(_onStay, StayCount());
}

void Pip_QuestItem::OnOverlapEnd(Collider2D& other) {
    if (!IsFlyingPip(other)) return;
    _playerIsInTrigger = false;
    if (type == TriggerType::Exit) TriggeredByPlayer();
}

ResumableRoutine Pip_QuestItem::StayCount() {
    timer = 0;
    for (;;) {
        if (!_playerIsInTrigger) co_return;
        if (timer >= TimeBeforeTriggered) {
            TriggeredByPlayer();
            co_return;
        }
        timer += Time::deltaTime;
        co_await NextFrame();
    }
}
