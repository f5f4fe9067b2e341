#pragma once
// A quest item the pip carries to the quest giver. How many hard hits it survives while carried
// follows from its drop sound: water breaks at once, glass survives one hit, anything else is sturdy.
// Knocked out of the backpack it falls back into the level, rests where it lands and can be taken
// again a moment later, flashing red when one more hit would lose it; a lost item counts as resolved.
//
// Every change of where an item is (in the level, carried, dropped, delivered, lost) is announced with
// the item itself, so that the HUD marks that item's own marker and no other.
#include "core/audio/SFXenums.h"
#include "platform/Event.h"
#include "platform/Rigidbody2D.h"
#include "platform/Sprite.h"
#include "quests/Pip_QuestItem.h"

class AudioSource;

class Pickup_QuestItem : public Pip_QuestItem {
public:
    MEMBER_ENUM(ItemFragility, Indistructable, HitOnce, Breakable)
    /// Where the item is in the run. Dropped: knocked out and back in the level, takeable again soon.
    MEMBER_ENUM(CarryState, InLevel, Carried, Dropped, Delivered, Lost)
    static void Describe(Type<Pickup_QuestItem>& type);

    /// Raised with the item whenever its carry state is set, also to the same state (a pickup of an
    /// item that is carried already refreshes its marker).
    static inline Event<Pickup_QuestItem&> OnCarryStateChanged;

    ItemFragility fragility = ItemFragility::Indistructable;
    SFXenums SFXdrop = SFXenums::Breakable_hard;
    /// The item's picture; its name names the item in dialogue markup.
    Sprite* CustomSprite = nullptr;
    Sprite* spriteAsset = nullptr;  // kept for dialogue markup sheets; nothing reads it
    Ref<Rigidbody2D> _rb2d;
    int _hitCounter = 0;
    int _maxHits = 1;
    Ref<SpriteRenderer> _glow;  // optional
    bool _setupGlow = false;
    int _coll_character = -1;      // layer of a collectable item; -1 keeps the item's own
    int _coll_environment = -1;    // layer of a dropped, falling item
    Ref<AudioSource> audioSource;  // plays the drop sound at the item; added when missing
    CarryState carryState = CarryState::InLevel;

    /// Sets the state and announces it with the item.
    void SetCarryState(CarryState state);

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
    /// As authored: a floating trigger that does not move.
    void SetPhysicsAtRest();
    RoutineHandle _delayBeforeActive;
};
