#pragma once
// The quest items the flown pip carries, as a stack: added on top, taken from the top (by a delivery,
// or knocked out by a hard hit). It is full at the pip's carry limit. The pip shows the oldest carried
// item's picture and holds it in its animation while it carries anything.
#include <vector>

#include "platform/Event.h"
#include "platform/SceneComponent.h"
#include "platform/SpriteRenderer.h"

class CanvasImage;
class FlightControlled;
class Pip_QuestItem;
class UI_InGame;

class PickupBackpack : public SceneComponent {
public:
    using StatusChanged = Event<>;

    static void Describe(Type<PickupBackpack>& type);

    /// Starts empty for `flightc`, with no listeners.
    void Init(FlightControlled& flightc);
    /// The number of carried items.
    int questItems_Stored() const { return static_cast<int>(_questItemStorage.size()); }
    /// The pip's carry limit of quest items; 0 without a pip.
    int CarryLimit() const;
    /// Whether one more item fits; raises the state-changed event.
    bool CanCollect();
    /// On top, unless it is carried already.
    void AddCollectable(Pip_QuestItem& collectable);
    /// The top item, taken out; empty when there is none (or it is gone).
    Ref<Pip_QuestItem> RemoveCollectableWithItem();
    void RemoveCollectable() { RemoveCollectableWithItem(); }
    /// Takes `collectable` out wherever it lies in the stack.
    void RemoveCollectable(Pip_QuestItem& collectable);
    /// Plays the hand-over sound, then takes every item out, top first.
    void RemoveAllCollectables();
    /// The carried items, top first: the order a delivery hands them over.
    std::vector<Ref<Pip_QuestItem>> CarriedTopFirst() const;
    /// The top item, left where it is.
    Ref<Pip_QuestItem> GetCollectableItem() const;
    void Backpack_UpdateContent();
    /// A short bounce of a HUD picture.
    void EnableAnimation(CanvasImage& img);
    void PlayCollectEffect();

    /// Raised whenever the content or the full flag is looked at again.
    StatusChanged OnBackpackStateChanged;
    std::vector<Ref<Pip_QuestItem>> _questItemStorage;  // oldest first
    int _activeCount = 0;
    int _previousBackpackCount = 0;
    Ref<FlightControlled> _flightcontrol;
    bool _isfull = false;
    Sprite* ItemSlot = nullptr;  // kept for the HUD's slots; the backpack draws none itself
    Sprite* EmptySlot = nullptr;
    Color emptyColor = Colors::White;
    Color ui_darkBlue = Colors::Hex("#2a2244");
    Color ui_yellow = Colors::Hex("#ffd84a");
    Ref<CanvasImage> ui_background;
    Ref<UI_InGame> ui_ingame;
    /// The carried item's picture on the pip, handed over by the pip's effects.
    Ref<SpriteRenderer> _pickupGraphic;

private:
    void OnDisabled() override { OnBackpackStateChanged.Clear(); }
};
