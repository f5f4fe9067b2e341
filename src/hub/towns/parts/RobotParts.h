#pragma once
// The older parts catalogue of the town robots: part sets per kind, each a list of rig attachments,
// and a saved list of the identifiers of unlocked sets. The gift status list takes that saved list
// over once, as the unlocks of an older game; the sets themselves are read by nothing else.
#include <string>
#include <vector>

#include "core/data/CoreType.h"
#include "hub/parts/SkinSet.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"
#include "platform/Sprite.h"
#include "platform/animation/rig/RigAnimation.h"
#include "platform/animation/rig/RigAsset.h"

class RobotParts;

/// One attachment of a set: which slot of which rig, under which attachment name, showing which sprite.
struct RobotPart {
    static void Describe(Type<RobotPart>& type) {
        type.FIELD(parts).FIELD(data).FIELD(partSlot).FIELD(partKey).FIELD(name).FIELD(type).FIELD(sprite);
    }
    RobotParts* parts = nullptr;  // the catalogue it belongs to
    RigAsset* data = nullptr;
    std::string partSlot;
    std::string partKey = "partKey";
    std::string name = "none";  // the name of its type, until authored
    Lumo::skins::PartTypeDetail type = Lumo::skins::PartTypeDetail::none;
    Sprite* sprite = nullptr;
};

struct RobotSet {
    static void Describe(Type<RobotSet>& type) {
        type.FIELD(ID).FIELD(name).FIELD(Costs).FIELD(sprite).FIELD(Type).FIELD(_parts);
        type.FIELD(lootboxReward).FIELD(defaultUnlocked).FIELD(premiumReward);
    }
    int ID = 0;
    std::string name = "generic Set name";
    int Costs = 0;  // flowers
    Sprite* sprite = nullptr;
    ::CoreType Type = ::CoreType::None;
    std::vector<RobotPart> _parts;
    bool lootboxReward = true;
    bool defaultUnlocked = false;
    bool premiumReward = false;
};

class RobotParts : public DataAsset {
public:
    static void Describe(Type<RobotParts>& type);

    /// The save entry of the unlocked identifiers, in the order they were unlocked.
    static std::string UnlockedItemsKey();

    /// The clock in ticks (100 ns) cut to its low 32 bits: a fresh identifier for authoring.
    static int GetNewItemID();
    /// Forgets the list in memory and takes the saved one, when there is one.
    void LoadUnlockedItems();
    /// Appends and saves an identifier the list does not hold yet.
    void UnlockItem(int _itemID);
    void SaveUnlockedItems();
    bool IsItemUnlocked(int _itemID) const;
    /// Head, hair, body, legs, then jetpack, each from its first set: the first set with that ID.
    const RobotSet* GetItemOnID(int _itemID) const;

    RigAsset* rigData = nullptr;
    std::vector<RobotSet> TypeSet_Head, TypeSet_Hair, TypeSet_Body, TypeSet_Leg, TypeSet_JetPack;
    Sprite* _blankSprite = nullptr;  // not used
    std::vector<int> _unlockedItems;
};

/// The great robot head of a town, from whose mouth the town's pips come: its settings, no behaviour.
class RobotHead : public SceneComponent {
public:
    static void Describe(Type<RobotHead>& type) {
        type.FIELD(isOpen).FIELD(animation).FIELD(CharacterSpawnPoint).FIELD(FirstWayPoint);
    }
    bool isOpen = false;
    Ref<RigAnimation> animation;
    Ref<SceneObject> CharacterSpawnPoint;
    Ref<SceneObject> FirstWayPoint;
};
