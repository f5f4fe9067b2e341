#include "quests/Pickup_QuestItem.h"

#include "core/audio/SFXAudioManager.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"

namespace {
constexpr int kSturdyHits = 9999;
}

void Pickup_QuestItem::Describe(Type<Pickup_QuestItem>& type) {
    type.Base<Pip_QuestItem>();
    type.FIELD(fragility).FIELD(SFXdrop).FIELD(CustomSprite).FIELD(_hitCounter).FIELD(_maxHits).FIELD(_glow);
}

void Pickup_QuestItem::SetupItem(QuestItem_Holder* holder) {
    if (_isSetup) return;
    Pip_QuestItem::SetupItem(holder);
    if (SpriteRenderer* sp = _sp.Get()) {
        sp->sortingLayer = "GameAssets";
        CustomSprite = sp->sprite;
    }
    switch (SFXdrop) {
        case SFXenums::G_Water_Drop:
            fragility = ItemFragility::Breakable;
            _maxHits = 0;
            break;
        case SFXenums::Breakable_Glass:
            fragility = ItemFragility::HitOnce;
            _maxHits = 1;
            break;
        default:
            fragility = ItemFragility::Indistructable;
            _maxHits = kSturdyHits;
            break;
    }
}

void Pickup_QuestItem::Reset() {
    Pip_QuestItem::Reset();
    _hitCounter = 0;
    if (SpriteRenderer* sp = _sp.Get()) sp->color = Colors::White;
}

void Pickup_QuestItem::SetActiveState(bool active) {
    Pip_QuestItem::SetActiveState(active);
    SpriteRenderer* glow = _glow.Get();
    if (!glow) return;
    glow->Object().SetActive(true);
    Tweens::Kill(*glow, true);
    Tween(*glow).Fade(active ? 1.0f : 0.0f, active ? 0.15f : 0.05f);
}

void Pickup_QuestItem::TriggeredFeedback(float targetScore) {
    Pip_QuestItem::TriggeredFeedback(targetScore);
    if (auto* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(SFXenums::G_Bit_Pickup);
    SpriteRenderer* glow = _glow.Get();
    if (!glow) return;
    Tweens::Kill(*glow, true);
    Ref<SpriteRenderer> fading = glow;
    Tween(*glow).Fade(0, 0.25f).OnComplete([fading] {
        if (SpriteRenderer* g = fading.Get()) g->Object().SetActive(false);
    });
}
