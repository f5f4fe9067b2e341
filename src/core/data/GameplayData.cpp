#include "core/data/GameplayData.h"

void GameplayData::Describe(Type<GameplayData>& type) {
    type.FIELD(timeBeforeAdsAreShown)
        .FIELD(maxAdsPerSession)
        .FIELD(adChancePer100)
        .FIELD(starsBeforeAdsAreShown);
    type.FIELD(timesBetweenAdShow)
        .FIELD(retryCosts)
        .FIELD(characterCost)
        .FIELD(chargeLives)
        .FIELD(stampRewards);
    type.FIELD(useEnergy)
        .FIELD(totalEnegy)
        .FIELD(timeToRecharge1Energy)
        .FIELD(talkspeed)
        .FIELD(talkExtraTime);
    type.FIELD(quest_Bits_Color).FIELD(quest_Balloon_Color).FIELD(tunnelCircleColor).FIELD(tunnelDeniedColor);
    type.FIELD(LevelMapHighlightColor).FIELD(LevelMapUnlockedColor).FIELD(LevelMapLockedColor);
    type.FIELD(darkBrown).FIELD(lightBrown).FIELD(darkPurple).FIELD(lightPurple);
    type.FIELD(ForSaleColor)
        .FIELD(LockedColor)
        .FIELD(UnlockedColor)
        .FIELD(Premium)
        .FIELD(LevelAreahighlightColor);
    type.FIELD(characterChargeTime).FIELD(objectiveRespawnTime);
    type.ACTION(TimeBeforeAdsAreShown).ACTION(MaxAdsPerSession).ACTION(AdChancePer100);
    type.ACTION(StarsBeforeAdsAreShown).ACTION(TimesBetweenAdShow).ACTION(RetryCosts).ACTION(CharacterCost);
    type.ACTION(ChargeLives).ACTION(TotalEnergy).ACTION(TimeToRecharge1Energy).ACTION(Talkspeed);
    type.ACTION(TalkExtraTime).ACTION(CharacterChargeTime).ACTION(ObjectiveRespawnTime);
}
