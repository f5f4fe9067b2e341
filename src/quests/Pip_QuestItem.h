#pragma once
// A level object the flown pip triggers for the run's quest: by entering it, by staying inside it for a
// time, or by leaving it, and only while it flies. The item keeps its active and collected flags, a
// visible copy of its sprite that fades with its state, and the place a restart returns it to; its
// holder decides what a trigger counts for.
#include "platform/Collider2D.h"
#include "platform/Enum.h"
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"
#include "platform/SpriteRenderer.h"

class QuestItem_Holder;

ENUM(TriggerType, Enter, Stay, Exit)

class Pip_QuestItem : public SceneComponent {
public:
    static void Describe(Type<Pip_QuestItem>& type);

    TriggerType type = TriggerType::Enter;
    float TimeBeforeTriggered = 1;  // seconds inside, for a Stay item
    float AmountToAdd = 1;          // progress a photo or puzzle item adds
    bool recolorSprite = false;
    bool _isActive = false;
    Ref<SpriteRenderer> _sp;  // the visible copy of the item's own sprite
    Ref<QuestItem_Holder> _questItemHolder;
    float ItemScore = 0;  // a balloon's running clock, seconds
    int SpriteNum = 0;
    bool _isCollected = false;
    Vec3 _startPos{0};
    Vec3 _startRot{0};  // Euler degrees
    bool _playerIsInTrigger = false;
    float timer = 0;  // seconds the pip has stayed inside
    Ref<Collider2D> _coll;
    bool _isSetup = false;
    SceneEvent onCollect;  // run when the item is delivered
    Ref<SpriteRenderer> _oldSprite;

    /// Once per item: remembers its start and its holder and puts a visible copy of its sprite in place.
    virtual void SetupItem(QuestItem_Holder* holder);
    /// Back to the start place.
    virtual void Reset();
    /// A collected item stays as it is. On: takes triggers, fully shown. Off: dimmed, collider off.
    virtual void SetActiveState(bool active);
    virtual void TriggeredByPlayer();
    /// The visible sprite fades out and switches off.
    virtual void TriggeredFeedback(float targetScore);

    void SetCollider(bool on);
    /// Kept for items that tint themselves; the plain item keeps its colours.
    void ColorSprite() {}
    bool IsCollected() const { return _isCollected; }
    bool IsItemActive() const { return _isActive; }

protected:
    void OnOverlapBegin(Collider2D& other) override;
    void OnOverlapEnd(Collider2D& other) override;

private:
    void CreateChildSprite();
    ResumableRoutine StayCount();
    RoutineHandle _onStay;
};
