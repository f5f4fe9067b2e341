#pragma once
// A quest item the pip carries to the quest giver. How many hard hits it survives while carried
// follows from its drop sound: water breaks at once, glass survives one hit, anything else is sturdy.
#include "core/audio/SFXenums.h"
#include "platform/Sprite.h"
#include "quests/Pip_QuestItem.h"

class Pickup_QuestItem : public Pip_QuestItem {
public:
    MEMBER_ENUM(ItemFragility, Indistructable, HitOnce, Breakable)
    static void Describe(Type<Pickup_QuestItem>& type);

    ItemFragility fragility = ItemFragility::Indistructable;
    SFXenums SFXdrop = SFXenums::Breakable_hard;
    /// The item's picture; its name names the item in dialogue markup.
    Sprite* CustomSprite = nullptr;
    int _hitCounter = 0;
    int _maxHits = 1;
    Ref<SpriteRenderer> _glow;  // optional

    int GetHitsLeft() const { return _maxHits - _hitCounter; }

    void SetupItem(QuestItem_Holder* holder) override;
    void Reset() override;
    void SetActiveState(bool active) override;
    void TriggeredFeedback(float targetScore) override;
};
