#pragma once
// The status of every gift, one int per gift index: 0 locked, 1 waiting to be claimed, 2 claimed (a
// clothing gift's part set is unlocked and may be bought), 3 owned. The same entries are the statuses
// of the part sets that the gifts carry. A status only ever rises. Saved as "RewardsUnlock".
#include <vector>

#include "platform/Resources.h"

class GiftManager;
class PipParts;

class StatusList : public DataAsset {
public:
    static void Describe(Type<StatusList>& type) {
        type.FIELD(_status).FIELD(_itemID).FIELD(_carriesSet).FIELD(parts).FIELD(loadedLegacy);
    }

    std::vector<int> _status;
    /// Per status entry, the ID of the part set whose icon is the gift's sprite; 0 when none is.
    std::vector<int> _itemID;
    /// Per status entry, whether a gift of the list carries a part set there. Entries without one (pip
    /// gifts, and saved entries beyond the gift list) never stand for a set, whatever their _itemID.
    std::vector<int> _carriesSet;  // 1 where a set is carried
    /// Maps gift sprites to part sets. Loading also points the catalogue back at this list (authoring
    /// both directions would make the two assets load each other).
    PipParts* parts = nullptr;
    /// The gifts whose statuses these are; set by the manager before it loads the list.
    GiftManager* giftManager = nullptr;
    /// The older unlock lists are imported once per run of the app.
    bool loadedLegacy = false;

    const std::vector<int>& status() const { return _status; }

    void LoadStatus();
    void LoadLegacyUnlocks();
    /// Raises the entry at a gift index; nothing outside the list.
    void SetState(int index, int state);
    /// Raises the entry of the gift that carries that part set, and saves when it rose.
    void SetStateOnID(int id, int state);
    /// The first gift that carries that set; -1 when no gift does.
    int GetIndexOfID(int id) const;
    /// The status of the gift that carries the set. A set that no gift carries has a status of its
    /// own that no write changes: owned (3) when it is unlocked by default, else locked (0).
    int GetStatusOfID(int id) const;
    /// Never stores an empty list.
    void SaveStatus();
};
