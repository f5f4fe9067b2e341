/*
 * Looks up part sets by ID and keeps the unlocked IDs in memory and in the save store.
 * LoadUnlockedItems should run before UnlockItem, because each save writes the whole list held in
 * memory.
 */
#include "hub/towns/parts/RobotParts.h"

#include <algorithm>

#include "core/save/SaveLoad.h"
#include "platform/Clock.h"
#include "platform/SaveStore.h"
#include "platform/SkeletalRig.h"

void RobotParts::Describe(Type<RobotParts>& type) {
    type.FIELD(rigData).FIELD(TypeSet_Head).FIELD(TypeSet_Hair).FIELD(TypeSet_Body).FIELD(TypeSet_Leg);
    type.FIELD(TypeSet_JetPack).FIELD(_blankSprite).FIELD(_unlockedItems);
}

std::string RobotParts::UnlockedItemsKey() { return SaveLoad::Key("unlockedItems"); }

// The cut value is read as signed, so an ID can be negative.
int RobotParts::GetNewItemID() { return static_cast<int>(static_cast<uint32_t>(DeviceClock::LocalTicks())); }

void RobotParts::LoadUnlockedItems() {
    // Cleared first because the list is also the fallback: with nothing saved, the result is
    // empty.
    _unlockedItems.clear();
    _unlockedItems = SaveStore::LoadOr(UnlockedItemsKey(), _unlockedItems);
}

void RobotParts::UnlockItem(int _itemID) {
    if (IsItemUnlocked(_itemID)) return;
    _unlockedItems.push_back(_itemID);
    SaveUnlockedItems();
}

void RobotParts::SaveUnlockedItems() { SaveStore::Save(UnlockedItemsKey(), _unlockedItems); }

bool RobotParts::IsItemUnlocked(int _itemID) const {
    return std::find(_unlockedItems.begin(), _unlockedItems.end(), _itemID) != _unlockedItems.end();
}

const RobotSet* RobotParts::GetItemOnID(int _itemID) const {
    for (const auto* sets : {&TypeSet_Head, &TypeSet_Hair, &TypeSet_Body, &TypeSet_Leg, &TypeSet_JetPack})
        for (const RobotSet& set : *sets)
            if (set.ID == _itemID) return &set;
    return nullptr;
}
