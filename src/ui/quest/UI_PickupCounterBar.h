#pragma once
// The HUD row of a pickup quest: one marker per quest item that the level's holder switched on,
// showing that item's picture. A marker takes the carry colour when its item is picked up, the
// delivered colour when it reaches the quest giver, the empty colour again when it is knocked loose and
// the failed picture when it is lost for good, so the player sees which items are still out there.
//
// A marker is its item's place in the holder's list (the quest's delivered count for an item the
// holder does not list). The bar keeps the carried items in pickup order, as the backpack stacks them:
// a drop or a loss is the newest carried item's, and each delivered item marks its own marker, so two
// carried items never share one. The bar hears of every item's carry state as the backpack, the
// delivery and the hits set it, hidden or not. The end and crash screens read the same markers.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasGroup;
class CanvasImage;
class LayoutRect;
class Pickup_QuestItem;
class PipQuest;
class QuestItem_Holder;
struct Sprite;

class UI_PickupCounterBar : public SceneComponent {
public:
    static void Describe(Type<UI_PickupCounterBar>& type);

    PipQuest* _activeQuest = nullptr;
    Ref<LayoutRect> UIImageHolder;  // parent of the made markers
    Ref<CanvasImage> BaseUIImage;   // the marker that is copied
    /// One per switched-on item, in the holder's order; the scene may preset some.
    std::vector<Ref<CanvasImage>> _ScoreMarkers;
    Ref<CanvasGroup> _canvasGroup;
    Color _emptyColor{1, 1, 1, 1};
    Sprite* _empty = nullptr;  // a marker's picture before the first set-up
    Color _failedColor{1, 1, 1, 1};
    Sprite* _failed = nullptr;
    Color _deliveredColor{1, 1, 1, 1};
    Color _carryColor{1, 1, 1, 1};
    Ref<QuestItem_Holder> _holder;
    Ref<Pickup_QuestItem> _carryingItem;
    int _activeIndex = 0;

    /// One marker per item the active quest's holder switched on, each showing its item at rest.
    void SetupCollectablesUI();
    /// Fades the bar in and takes the running quest.
    void RegisterSliderProgress();
    void ItemPickupup(Pickup_QuestItem* item);
    void ItemDelivered(Pickup_QuestItem* item);
    /// The carried item was knocked loose and can be taken again.
    void ItemNone();
    /// The carried item is lost; the argument is kept for callers and not read.
    void ItemLost(int index);
    /// The carried item's marker.
    int GetIndex() const;
    /// The marker of `item`: its place in the holder's list, else the quest's delivered count.
    int IndexOf(const Pickup_QuestItem* item) const;
    /// The marker at `index`, or null when there is none.
    CanvasImage* Marker(int index) const;

    /// Each item's carry state as it is set: the marker of that very item follows it.
    void OnItemCarryState(Pickup_QuestItem& item);

private:
    void OnCreate() override;
    void SetupTypes();
    void Punch(CanvasImage& marker);
    void Settle(CanvasImage& marker);
    void DropCarried();
    /// The newest item still carried becomes the carried one.
    void TakeTopAsCarried();
    /// The danger mark over the pip shows while a carried item has no hit left.
    void UpdateExclamation();
    static void ShowExclamation(bool on);

    std::vector<Ref<Pickup_QuestItem>> _carried;  // oldest first
};
