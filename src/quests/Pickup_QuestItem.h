#pragma once
// A quest item the pip carries to the quest giver. How many hard hits it survives while carried
// follows from its drop sound: water breaks at once, glass survives one hit, anything else is sturdy.
// Knocked out of the backpack it falls back into the level, rests where it lands and can be taken
// again a moment later, flashing red when one more hit would lose it; a lost item counts as resolved.
#include "core/audio/SFXenums.h"
#include "platform/Rigidbody2D.h"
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
    Ref<Rigidbody2D> _rb2d;
    int _hitCounter = 0;
    int _maxHits = 1;
    Ref<SpriteRenderer> _glow;   // optional
    int _coll_character = -1;    // layer of a collectable item; -1 keeps the item's own
    int _coll_environment = -1;  // layer of a dropped, falling item

    int GetHitsLeft() const { return _maxHits - _hitCounter; }

    /// A hard hit knocked the item out of the backpack at the pip: `force` is the hit's relative
    /// velocity; it can be taken again after `timeBeforeActive` seconds, unless the hit lost it.
    void ReturnItemToLevel(Vec2 force, float timeBeforeActive);
    void ShowHitEffect(int hit);
    /// false: a solid, falling thing; true: a floating trigger that can be taken.
    void SetPhysics(bool active);
    void SetWarning();

    void SetupItem(QuestItem_Holder* holder) override;
    void Reset() override;
    void SetActiveState(bool active) override;
    void TriggeredFeedback(float targetScore) override;

private:
    void OnCreate() override;
    ResumableRoutine DelayBeforeActive(float timeBeforeActive);
    RoutineHandle _delayBeforeActive;
};
