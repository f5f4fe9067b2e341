#pragma once
// Shared tuning and presentation values of the whole game, authored once (resource "GameplayData")
// and read-only while the game runs.
#include <vector>

#include "platform/Math.h"
#include "platform/Resources.h"

class GameplayData : public DataAsset {
public:
    static void Describe(Type<GameplayData>& type);

    float TimeBeforeAdsAreShown() const { return timeBeforeAdsAreShown; }
    float MaxAdsPerSession() const { return static_cast<float>(maxAdsPerSession); }
    float AdChancePer100() const { return adChancePer100; }
    int StarsBeforeAdsAreShown() const { return starsBeforeAdsAreShown; }
    int TimesBetweenAdShow() const { return timesBetweenAdShow; }
    int RetryCosts() const { return retryCosts; }
    int CharacterCost() const { return characterCost; }
    int ChargeLives() const { return chargeLives; }
    const std::vector<int>& StampRewards() const { return stampRewards; }
    int TotalEnergy() const { return totalEnegy; }
    int TimeToRecharge1Energy() const { return timeToRecharge1Energy; }
    float Talkspeed() const { return talkspeed; }
    float TalkExtraTime() const { return talkExtraTime; }
    Color Quest_Bits_Color() const { return quest_Bits_Color; }
    Color Quest_Balloon_Color() const { return quest_Balloon_Color; }
    Color DarkBrown() const { return darkBrown; }
    Color LightBrown() const { return lightBrown; }
    Color DarkPurple() const { return darkPurple; }
    Color LightPurple() const { return lightPurple; }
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
    bool useEnergy = true;
    int totalEnegy = 5;
    int timeToRecharge1Energy = 5;  // seconds
    float talkspeed = 0;            // seconds per character of a speech line
    float talkExtraTime = 0;        // seconds a finished line stays
    Color quest_Bits_Color{1};
    Color quest_Balloon_Color{1};
    Color tunnelCircleColor{1};
    Color tunnelDeniedColor{1};
    Color LevelMapHighlightColor{1};
    Color LevelMapUnlockedColor{1};
    Color LevelMapLockedColor{1};
    Color darkBrown{1};
    Color lightBrown{1};
    Color darkPurple{1};
    Color lightPurple{1};
    Color ForSaleColor{1};
    Color LockedColor{1};
    Color UnlockedColor{1};
    bool Premium = false;
    Color LevelAreahighlightColor{1};
    float characterChargeTime = 10;    // seconds
    float objectiveRespawnTime = 100;  // seconds
};
