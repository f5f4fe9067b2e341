#include "hub/parts/PipParts.h"

#include "hub/gifts/StatusList.h"
#include "platform/Clock.h"

template <class F>
const Lumo::skins::Set* PipParts::FindFirst(F&& match) const {
    for (const auto* sets : {&TypeSet_Head, &TypeSet_Hair, &TypeSet_Body, &TypeSet_Leg, &TypeSet_JetPack})
        for (const auto& set : *sets)
            if (match(set)) return &set;
    return nullptr;
}

const Lumo::skins::Set* PipParts::GetItemOnID(int itemID) const {
    return FindFirst([itemID](const Lumo::skins::Set& s) { return s.ID == itemID; });
}

const Lumo::skins::Set* PipParts::GetItemOnIcon(const Sprite* sprite) const {
    if (!sprite) return nullptr;
    return FindFirst([sprite](const Lumo::skins::Set& s) { return s.sprite == sprite; });
}

void PipParts::UnlockItem(int itemID) {
    if (giftStatus) giftStatus->SetStateOnID(itemID, 2);
}

void PipParts::ClaimOwnedItem(int itemID) {
    if (giftStatus) giftStatus->SetStateOnID(itemID, 3);
}

int PipParts::StatusOf(int itemID) const {
    // A set that no gift carries has no entry of its own and never borrows another's: it is owned
    // when it is worn from the start, and locked otherwise.
    if (!giftStatus || giftStatus->GetIndexOfID(itemID) < 0) {
        const Lumo::skins::Set* set = GetItemOnID(itemID);
        return set && set->defaultUnlocked ? 3 : 0;
    }
    return giftStatus->GetStatusOfID(itemID);
}

bool PipParts::IsItemUnlocked(int itemID) const { return StatusOf(itemID) > 1; }

bool PipParts::OwnItem(int itemID) const { return StatusOf(itemID) > 2; }

int PipParts::GetNewItemID() { return static_cast<int>(static_cast<uint32_t>(DeviceClock::LocalTicks())); }
