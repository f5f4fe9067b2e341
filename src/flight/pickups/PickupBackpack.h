#pragma once
// The quest items the flown pip carries, as a stack: added on top, taken from the top (by a delivery,
// or knocked out by a hard hit). It is full at the pip's carry limit. The pip shows the oldest carried
// item's picture and holds it in its animation while it carries anything.
#include <vector>

#include "platform/Event.h"
#include "platform/SceneComponent.h"
#include "platform/SpriteRenderer.h"

class FlightControlled;
class Pip_QuestItem;

class PickupBackpack : public SceneComponent {
public:
    using StatusChanged = Event<>;

    static void Describe(Type<PickupBackpack>& type);

    /// Starts empty for `flightc`, with no listeners.
    void Init(FlightControlled& flightc);
    /// The number of carried items.
    int questItems_Stored() const { return static_cast<int>(_questItemStorage.size()); }
    /// Whether one more item fits; raises the state-changed event.
    bool CanCollect();
    /// On top, unless it is carried already.
    void AddCollectable(Pip_QuestItem& collectable);
    /// The top item, taken out; empty when there is none (or it is gone).
    Ref<Pip_QuestItem> RemoveCollectableWithItem();
    void RemoveCollectable() { RemoveCollectableWithItem(); }
    /// The top item, left where it is.
    Ref<Pip_QuestItem> GetCollectableItem() const;
    void Backpack_UpdateContent();

    /// Raised whenever the content or the full flag is looked at again.
    StatusChanged OnBackpackStateChanged;
    std::vector<Ref<Pip_QuestItem>> _questItemStorage;  // oldest first
    int _activeCount = 0;
    int _previousBackpackCount = 0;
    Ref<FlightControlled> _flightcontrol;
    bool _isfull = false;
    /// The carried item's picture on the pip, handed over by the pip's effects.
    Ref<SpriteRenderer> _pickupGraphic;

private:
    void OnDisabled() override { OnBackpackStateChanged.Clear(); }
    int CarryLimit() const;
};
