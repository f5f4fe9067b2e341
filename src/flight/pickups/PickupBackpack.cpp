/*
 * Keeps the carried items in a vector whose back is the top of the stack. Init, adding and
 * removing all go through Backpack_UpdateContent, which sets the pip's picture from the front
 * item, refreshes the full flag through CanCollect and raises the event. The limit is read from
 * the pip that Init stores; without a pip it is 0 and the backpack counts as full.
 */
#include "flight/pickups/PickupBackpack.h"

#include <algorithm>

#include "core/audio/SFXAudioManager.h"
#include "flight/pip/FlightControlled.h"
#include "platform/CanvasImage.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/Pip_QuestItem.h"
#include "ui/level/UI_InGame.h"

void PickupBackpack::Describe(Type<PickupBackpack>& type) {
    type.FIELD(OnBackpackStateChanged).FIELD(_questItemStorage).FIELD(_activeCount);
    type.FIELD(_previousBackpackCount).FIELD(ItemSlot).FIELD(EmptySlot).FIELD(emptyColor).FIELD(ui_darkBlue);
    type.FIELD(ui_yellow).FIELD(ui_background).FIELD(_flightcontrol).FIELD(_isfull).FIELD(ui_ingame);
    type.FIELD(_pickupGraphic);
    type.ACTION(questItems_Stored).ACTION(CanCollect).ACTION(Backpack_UpdateContent);
    // The cast picks the overload without an argument, since the bare name would be ambiguous.
    type.Action("RemoveCollectable", [](auto*) {
        return static_cast<void (PickupBackpack::*)()>(&PickupBackpack::RemoveCollectable);
    });
    type.ACTION(RemoveAllCollectables).ACTION(PlayCollectEffect).ACTION(CarryLimit);
}

int PickupBackpack::CarryLimit() const {
    FlightControlled* pip = _flightcontrol.Get();
    return pip && pip->flightSettings ? pip->flightSettings->O_MaxPickupCarryAmount() : 0;
}

void PickupBackpack::Init(FlightControlled& flightc) {
    // Earlier listeners are dropped here, so whoever wants the event must subscribe after Init.
    OnBackpackStateChanged.Clear();
    // Stored before CarryLimit is asked below, which reads the limit through this pip.
    _flightcontrol = &flightc;
    _questItemStorage.clear();
    _questItemStorage.reserve(std::max(CarryLimit(), 8));  // no allocation at the first pickups
    Backpack_UpdateContent();
}

bool PickupBackpack::CanCollect() {
    // With a limit of 3, two items leave room and three do not. Handlers of the event must not
    // call this method, or it would raise the event again from inside itself.
    _isfull = questItems_Stored() >= CarryLimit();
    OnBackpackStateChanged.Raise();
    return !_isfull;
}

void PickupBackpack::AddCollectable(Pip_QuestItem& collectable) {
    Ref<Pip_QuestItem> item(&collectable);
    // An item already in the stack keeps its place. The limit is not checked here, so that is up
    // to the caller.
    if (std::find(_questItemStorage.begin(), _questItemStorage.end(), item) == _questItemStorage.end())
        _questItemStorage.push_back(item);
    Backpack_UpdateContent();
    if (auto* pickup = dynamic_cast<Pickup_QuestItem*>(&collectable))
        pickup->SetCarryState(Pickup_QuestItem::CarryState::Carried);
}

void PickupBackpack::RemoveCollectable(Pip_QuestItem& collectable) {
    std::erase(_questItemStorage, Ref<Pip_QuestItem>(&collectable));
    Backpack_UpdateContent();
}

void PickupBackpack::RemoveAllCollectables() {
    PlayCollectEffect();
    // Items go one at a time with an update after each, so listeners see three items count down as
    // 2, 1, 0.
    while (!_questItemStorage.empty()) {
        _questItemStorage.pop_back();
        Backpack_UpdateContent();
    }
}

std::vector<Ref<Pip_QuestItem>> PickupBackpack::CarriedTopFirst() const {
    // Stored as A, B, C, the items come back as C, B, A in a new vector; the stack itself is
    // unchanged.
    return {_questItemStorage.rbegin(), _questItemStorage.rend()};
}

void PickupBackpack::EnableAnimation(CanvasImage& img) {
    Tweens::Kill(img.Object(), true);
    Tween(img.Object()).PunchScale(Vec3(1.15f), 0.25f, 10, 1);
}

void PickupBackpack::PlayCollectEffect() {
    if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(SFXenums::DeliverCollectables);
}

Ref<Pip_QuestItem> PickupBackpack::RemoveCollectableWithItem() {
    Ref<Pip_QuestItem> top;
    if (!_questItemStorage.empty() && _questItemStorage.back()) {
        top = _questItemStorage.back();
        _questItemStorage.pop_back();
    }
    Backpack_UpdateContent();
    return top;
}

Ref<Pip_QuestItem> PickupBackpack::GetCollectableItem() const {
    return _questItemStorage.empty() ? Ref<Pip_QuestItem>() : _questItemStorage.back();
}

void PickupBackpack::Backpack_UpdateContent() {
    FlightControlled* pip = _flightcontrol.Get();
    FlightAnimations* animations = pip ? pip->flightAnimations.Get() : nullptr;
    // The front is the oldest item, so picking up more leaves the picture alone, and taking from
    // the top changes it only when the last item goes.
    Pip_QuestItem* oldest = _questItemStorage.empty() ? nullptr : _questItemStorage.front().Get();
    if (oldest && _pickupGraphic) {
        _pickupGraphic->Object().SetActive(true);
        if (SpriteRenderer* picture = oldest->_sp.Get()) _pickupGraphic->sprite = picture->sprite;
        if (animations) animations->HoldItem(true);
    } else if (_pickupGraphic) {
        _pickupGraphic->Object().SetActive(false);
        if (animations) animations->HoldItem(false);
    }
    _previousBackpackCount = questItems_Stored();
    CanCollect();
    OnBackpackStateChanged.Raise();
}
