#include "flight/pickups/PickupBackpack.h"

#include <algorithm>

#include "flight/pip/FlightControlled.h"
#include "platform/SceneObject.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/Pip_QuestItem.h"
#include "ui/core/UI_Manager.h"
#include "ui/quest/UI_PickupCounterBar.h"

void PickupBackpack::Describe(Type<PickupBackpack>& type) {
    type.FIELD(OnBackpackStateChanged).FIELD(_questItemStorage).FIELD(_activeCount);
    type.FIELD(_previousBackpackCount).FIELD(_flightcontrol).FIELD(_isfull).FIELD(_pickupGraphic);
    type.ACTION(questItems_Stored)
        .ACTION(CanCollect)
        .ACTION(RemoveCollectable)
        .ACTION(Backpack_UpdateContent);
}

int PickupBackpack::CarryLimit() const {
    FlightControlled* pip = _flightcontrol.Get();
    return pip && pip->flightSettings ? pip->flightSettings->O_MaxPickupCarryAmount() : 0;
}

void PickupBackpack::Init(FlightControlled& flightc) {
    OnBackpackStateChanged.Clear();
    _flightcontrol = &flightc;
    _questItemStorage.clear();
    Backpack_UpdateContent();
}

bool PickupBackpack::CanCollect() {
    _isfull = questItems_Stored() >= CarryLimit();
    OnBackpackStateChanged.Raise();
    return !_isfull;
}

void PickupBackpack::AddCollectable(Pip_QuestItem& collectable) {
    Ref<Pip_QuestItem> item(&collectable);
    if (std::find(_questItemStorage.begin(), _questItemStorage.end(), item) == _questItemStorage.end())
        _questItemStorage.push_back(item);
    Backpack_UpdateContent();
    if (UI_Manager* ui = UI_Manager::Instance())
        if (UI_PickupCounterBar* bar = ui->ui_pickupCounterBar.Get())
            bar->ItemPickupup(dynamic_cast<Pickup_QuestItem*>(&collectable));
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
