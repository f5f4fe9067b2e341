/*
 * Holds plain public fields, many of them paired with a const getter that returns the stored value
 * without any check. A pointer getter can therefore return null and a list getter an empty list,
 * and callers have to allow for both. Fields without a getter are read directly. The initialisers
 * below apply wherever nothing else is assigned.
 */
#pragma once
// Shared tuning and presentation values of the whole game, authored once (resource "GameplayData")
// and read-only while the game runs. Sprites and materials are asset paths in content; an unset one
// is null.
#include <string>
#include <vector>

#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

// Declarations are enough because the class only holds pointers to these types; code that uses
// what they point to includes their headers itself.
class PipParts;
class PipQuest;

class GameplayData : public DataAsset {
public:
    // Its field list is written by hand in GameplayData.cpp, so adding, renaming or removing a
    // member here means changing it there too.
    static void Describe(Type<GameplayData>& type);

    float TimeBeforeAdsAreShown() const { return timeBeforeAdsAreShown; }
    // The count is stored as an int and converted on the way out, so 10 is returned as 10.0.
    float MaxAdsPerSession() const { return static_cast<float>(maxAdsPerSession); }
    // Returned unscaled: 50 stays 50 and is not turned into 0.5.
    float AdChancePer100() const { return adChancePer100; }
    int StarsBeforeAdsAreShown() const { return starsBeforeAdsAreShown; }
    int TimesBetweenAdShow() const { return timesBetweenAdShow; }
    int RetryCosts() const { return retryCosts; }
    int CharacterCost() const { return characterCost; }
    int ChargeLives() const { return chargeLives; }
    // A reference to the asset's own list, not a copy. It is empty by default, so check its size
    // before indexing.
    const std::vector<int>& StampRewards() const { return stampRewards; }
    // Returns the stored total whether useEnergy is on or off; a caller that cares has to read
    // that flag itself.
    int TotalEnergy() const { return totalEnegy; }
    int TimeToRecharge1Energy() const { return timeToRecharge1Energy; }
    float Talkspeed() const { return talkspeed; }
    float TalkExtraTime() const { return talkExtraTime; }
    Color Quest_Bits_Color() const { return quest_Bits_Color; }
    // The getter is const but the sprite it returns is not. The object is shared by everyone who
    // reads this asset, so a change made through the pointer would show everywhere it is used.
    Sprite* Quest_Bits() const { return quest_Bits; }
    Sprite* Quest_Bits_icon() const { return quest_Bits_icon; }
    // The list can be shorter than the star count asked for, or empty, so the caller checks the
    // index.
    const std::vector<Sprite*>& Quest_Stars_blue() const { return quest_Stars_blue; }
    Color Quest_Balloon_Color() const { return quest_Balloon_Color; }
    Sprite* Quest_Balloon() const { return quest_Balloon; }
    Sprite* Quest_Balloon_icon() const { return quest_Balloon_icon; }
    const std::vector<Sprite*>& Quest_Stars_purple() const { return quest_Stars_purple; }
    Sprite* Quest_Stars_0() const { return quest_Stars_0; }
    Sprite* BlankSprite() const { return blankSprite; }
    Sprite* StarSprite() const { return starSprite; }
    Sprite* LockSprite() const { return lockSprite; }
    // Null when no catalogue is set, and shared like the sprites when one is.
    PipParts* PartsCatalog() const { return partsCatalog; }
    Sprite* UnlockedItem() const { return unlockedItem; }
    Sprite* UnlockedSelectedItem() const { return unlockedSelectedItem; }
    Sprite* LockedItem() const { return lockedItem; }
    Sprite* LockedPremiumItem() const { return lockedPremiumItem; }
    Sprite* SelectedItem() const { return selectedItem; }
    Sprite* LockIcon() const { return lockIcon; }
    Color DarkBrown() const { return darkBrown; }
    Color LightBrown() const { return lightBrown; }
    Color DarkPurple() const { return darkPurple; }
    Color LightPurple() const { return lightPurple; }
    // The material itself, not an instance of it: changing its properties would affect each user
    // of the same material.
    Material* SpriteUnlit() const { return spriteUnlit; }
    Material* SpriteLit() const { return spriteLit; }
    Material* SpriteAdditive() const { return spriteAdditive; }
    float CharacterChargeTime() const { return characterChargeTime; }
    float ObjectiveRespawnTime() const { return objectiveRespawnTime; }

    float timeBeforeAdsAreShown = 10;  // seconds
    int maxAdsPerSession = 10;
    float adChancePer100 = 50;
    int starsBeforeAdsAreShown = 2;
    int timesBetweenAdShow = 2;
    int retryCosts = 100;  // flowers
    int characterCost = 500;
    int chargeLives = 500;
    std::vector<int> stampRewards;  // flowers per rating stamp of the stage panel
    // Has no getter; code that depends on it reads the field.
    bool useEnergy = true;
    // This spelling is repeated in Describe and in TotalEnergy(), so a rename has to cover all
    // three.
    int totalEnegy = 5;
    int timeToRecharge1Energy = 5;  // seconds
    float talkspeed = 0;            // seconds per revealed word of a speech line
    float talkExtraTime = 0;        // seconds a finished line stays
    Color quest_Bits_Color{1};
    // The raw pointers in this class are not owned by it: nothing here deletes what they point to.
    Sprite* quest_Bits = nullptr;
    Sprite* quest_Bits_icon = nullptr;
    std::vector<Sprite*> quest_Stars_blue;  // by star count
    Color quest_Balloon_Color{1};
    Sprite* quest_Balloon = nullptr;
    Sprite* quest_Balloon_icon = nullptr;
    std::vector<Sprite*> quest_Stars_purple;  // by star count
    Sprite* quest_Stars_0 = nullptr;
    Sprite* blankSprite = nullptr;
    Sprite* starSprite = nullptr;
    Sprite* lockSprite = nullptr;
    // From here to LevelMap_Content_Gifts the fields have no getters and are read directly.
    Sprite* FlowerPickupSprite = nullptr;
    Sprite* PhotoSprite = nullptr;
    Sprite* bigCircle = nullptr;
    Sprite* fadeCircle = nullptr;
    Color tunnelCircleColor{1};
    Color tunnelDeniedColor{1};
    Sprite* portraitFrame_Locked = nullptr;
    Sprite* portraitFrame_Unlocked = nullptr;
    Sprite* portraitFrame_Selected = nullptr;
    Color LevelMapHighlightColor{1};
    Color LevelMapUnlockedColor{1};
    Color LevelMapLockedColor{1};
    Sprite* LevelMapButton_Locked = nullptr;
    Sprite* LevelMapButton_Unlocked = nullptr;
    Sprite* LevelMapButton_Selected = nullptr;
    Sprite* LevelMap_Content_Scoring = nullptr;
    Sprite* LevelMap_Content_Gifts = nullptr;
    PipParts* partsCatalog = nullptr;
    Sprite* unlockedItem = nullptr;
    Sprite* unlockedSelectedItem = nullptr;
    Sprite* lockedItem = nullptr;
    Sprite* lockedPremiumItem = nullptr;
    Sprite* selectedItem = nullptr;
    Sprite* lockIcon = nullptr;
    Color darkBrown{1};
    Color lightBrown{1};
    Color darkPurple{1};
    Color lightPurple{1};
    // These three colours have no getters either, unlike the browns and purples above.
    Color ForSaleColor{1};
    Color LockedColor{1};
    Color UnlockedColor{1};
    Material* spriteUnlit = nullptr;
    Material* spriteLit = nullptr;
    Material* spriteAdditive = nullptr;
    // From here to LevelAreahighlightColor there are again no getters.
    Material* powerLine_active = nullptr;  // a power line while it shows active
    Material* powerLine_passive = nullptr;
    // Unset strings are empty rather than null, so test them with empty().
    std::string powerLine;    // template path of the power lines, e.g. "level/power_line"
    std::string spriteSheet;  // the atlas that rich-text sprite tags in menus draw from
    Material* tunnelCharge = nullptr;
    // Each of the quest pointers is null until assigned; check before use.
    PipQuest* tutorialQuest = nullptr;
    PipQuest* activationQuest = nullptr;
    PipQuest* pickupQuest = nullptr;
    PipQuest* photoQuest = nullptr;
    PipQuest* puzzleQuest = nullptr;
    PipQuest* timeTrialQuest = nullptr;
    bool Premium = false;
    Sprite* QuestionmarkPortrait = nullptr;
    Color LevelAreahighlightColor{1};
    // A float, so fractions of a second are kept, whereas timeToRecharge1Energy holds whole
    // seconds.
    float characterChargeTime = 10;    // seconds
    float objectiveRespawnTime = 100;  // seconds
};
