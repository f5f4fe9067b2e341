#pragma once
// The catalogue of the pips' clothing part sets, one array per core type. Whether a set is unlocked or
// owned is kept in the gift status list: a set's status is that of the first gift that carries it.
// Wherever the arrays are searched together, it is head, hair, body, legs, jetpack, first match wins.
#include <vector>

#include "hub/gifts/StatusList.h"
#include "hub/parts/SkinSet.h"
#include "platform/Resources.h"

class PipParts : public DataAsset {
public:
    static void Describe(Type<PipParts>& type) {
        type.FIELD(giftStatus)
            .FIELD(TypeSet_Head)
            .FIELD(TypeSet_Hair)
            .FIELD(TypeSet_Body)
            .FIELD(TypeSet_Leg)
            .FIELD(TypeSet_JetPack)
            .FIELD(_blankSprite);
    }

    StatusList* giftStatus = nullptr;
    std::vector<Lumo::skins::Set> TypeSet_Head;
    std::vector<Lumo::skins::Set> TypeSet_Hair;
    std::vector<Lumo::skins::Set> TypeSet_Body;
    std::vector<Lumo::skins::Set> TypeSet_Leg;
    std::vector<Lumo::skins::Set> TypeSet_JetPack;
    /// Drawn where a part leaves an attachment empty.
    Sprite* _blankSprite = nullptr;

    /// Raise the set's status to 2 (unlocked) or 3 (owned); the status list saves when it rises. A set
    /// that no gift carries keeps its fixed status: owned when unlocked by default, else locked.
    void UnlockItem(int itemID);
    void ClaimOwnedItem(int itemID);
    /// Status above 1.
    bool IsItemUnlocked(int itemID) const;
    /// Status above 2.
    bool OwnItem(int itemID) const;

    /// Null when no set matches.
    const Lumo::skins::Set* GetItemOnID(int itemID) const;
    const Lumo::skins::Set* GetItemOnIcon(const Sprite* sprite) const;
    /// The clock in ticks cut to 32 bits: a fresh id for authoring.
    static int GetNewItemID();

private:
    template <class F>
    const Lumo::skins::Set* FindFirst(F&& match) const;
    int StatusOf(int itemID) const;
};
