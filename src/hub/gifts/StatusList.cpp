/*
 * Keeps a status for each gift by index and lets callers ask for it by part-set ID as well.
 * LoadStatus fills `_status`, `_itemID` and `_carriesSet` side by side, so one index means the
 * same gift in all three. SetState and SetStateOnID only ever raise a status, and the second also
 * saves when it does.
 */
#include "hub/gifts/StatusList.h"

#include "core/save/SaveLoad.h"
#include "hub/gifts/GiftManager.h"
#include "hub/parts/PipParts.h"
#include "platform/SaveStore.h"

void StatusList::LoadStatus() {
    if (parts && !parts->giftStatus) parts->giftStatus = this;
    _status = SaveLoad::LoadRewards();
    _itemID.clear();
    _carriesSet.clear();
    const std::vector<RewardSet>* gifts = giftManager ? &giftManager->gifts : nullptr;
    // Gifts beyond the saved list start locked: 10 saved statuses and 12 gifts add two zeros.
    if (gifts && !gifts->empty())
        while (_status.size() < gifts->size()) _status.push_back(0);
    // A saved list longer than the gifts (gifts removed by an update) keeps its extra entries, so that
    // they are stored again as they were, but they stand for no gift and no set.
    for (size_t i = 0; i < _status.size(); ++i) {
        _itemID.push_back(0);
        // This flag is needed because 0 in `_itemID` is also the filler, which a search for a set
        // with ID 0 would otherwise match.
        _carriesSet.push_back(0);
        if (!gifts || i >= gifts->size() || !parts) continue;
        if (const auto* set = parts->GetItemOnIcon((*gifts)[i].sprite)) {
            _itemID[i] = set->ID;
            _carriesSet[i] = 1;
        }
    }
    // Comes last because it finds its entries through the links built above.
    LoadLegacyUnlocks();
}

void StatusList::LoadLegacyUnlocks() {
    if (loadedLegacy) return;
    auto list = [](const char* key) {
        std::string address = SaveLoad::Key(key);
        return SaveStore::LoadOr(address, std::vector<int>{});
    };
    // An id in both lists ends at 3, and one that no gift carries is ignored.
    for (int id : list("unlockedItems")) SetStateOnID(id, 2);
    for (int id : list("ownedItems")) SetStateOnID(id, 3);
    loadedLegacy = true;
}

void StatusList::SetState(int index, int state) {
    if (index < 0 || index >= static_cast<int>(_status.size())) return;
    if (_status[static_cast<size_t>(index)] < state) _status[static_cast<size_t>(index)] = state;
}

int StatusList::GetIndexOfID(int id) const {
    for (size_t i = 0; i < _itemID.size() && i < _carriesSet.size(); ++i)
        if (_carriesSet[i] && _itemID[i] == id) return static_cast<int>(i);
    return -1;
}

void StatusList::SetStateOnID(int id, int state) {
    int index = GetIndexOfID(id);
    if (index < 0 || index >= static_cast<int>(_status.size())) return;
    if (_status[static_cast<size_t>(index)] < state) {
        _status[static_cast<size_t>(index)] = state;
        SaveStatus();
    }
}

int StatusList::GetStatusOfID(int id) const {
    int index = GetIndexOfID(id);
    if (index >= 0 && index < static_cast<int>(_status.size())) return _status[static_cast<size_t>(index)];
    const Lumo::skins::Set* set = parts ? parts->GetItemOnID(id) : nullptr;
    // A set without a gift has no entry, so its own default decides.
    return set && set->defaultUnlocked ? 3 : 0;
}

void StatusList::SaveStatus() {
    // An empty list, as before loading, is not written over the saved one.
    if (!_status.empty()) SaveLoad::SaveRewards(_status);
}
