/*
 * Describes GameplayData to the type system: each data member through FIELD, and the getters that
 * return a single number through ACTION. The header only forward-declares PipParts and PipQuest,
 * so their definitions are included here. The lists are kept by hand, and a member added to the
 * class is not described until it is added here as well.
 */
#include "core/data/GameplayData.h"

#include "hub/gifts/StatusList.h"  // PipParts.h needs it first
#include "hub/parts/PipParts.h"
#include "quests/PipQuest.h"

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
    // FIELD takes the member exactly as it is spelled, hence totalEnegy, while the getter listed
    // further down is TotalEnergy.
    type.FIELD(useEnergy)
        .FIELD(totalEnegy)
        .FIELD(timeToRecharge1Energy)
        .FIELD(talkspeed)
        .FIELD(talkExtraTime);
    type.FIELD(quest_Bits_Color).FIELD(quest_Bits).FIELD(quest_Bits_icon).FIELD(quest_Stars_blue);
    type.FIELD(quest_Balloon_Color).FIELD(quest_Balloon).FIELD(quest_Balloon_icon).FIELD(quest_Stars_purple);
    type.FIELD(quest_Stars_0)
        .FIELD(blankSprite)
        .FIELD(starSprite)
        .FIELD(lockSprite)
        .FIELD(FlowerPickupSprite);
    type.FIELD(PhotoSprite)
        .FIELD(bigCircle)
        .FIELD(fadeCircle)
        .FIELD(tunnelCircleColor)
        .FIELD(tunnelDeniedColor);
    type.FIELD(portraitFrame_Locked).FIELD(portraitFrame_Unlocked).FIELD(portraitFrame_Selected);
    type.FIELD(LevelMapHighlightColor).FIELD(LevelMapUnlockedColor).FIELD(LevelMapLockedColor);
    type.FIELD(LevelMapButton_Locked).FIELD(LevelMapButton_Unlocked).FIELD(LevelMapButton_Selected);
    type.FIELD(LevelMap_Content_Scoring).FIELD(LevelMap_Content_Gifts).FIELD(partsCatalog);
    type.FIELD(unlockedItem).FIELD(unlockedSelectedItem).FIELD(lockedItem).FIELD(lockedPremiumItem);
    type.FIELD(selectedItem)
        .FIELD(lockIcon)
        .FIELD(darkBrown)
        .FIELD(lightBrown)
        .FIELD(darkPurple)
        .FIELD(lightPurple);
    type.FIELD(ForSaleColor).FIELD(LockedColor).FIELD(UnlockedColor);
    // powerLine and spriteSheet are strings that name content, unlike the material pointers beside
    // them.
    type.FIELD(spriteUnlit)
        .FIELD(spriteLit)
        .FIELD(spriteAdditive)
        .FIELD(powerLine_active)
        .FIELD(powerLine_passive)
        .FIELD(powerLine)
        .FIELD(spriteSheet);
    // These members point to PipQuest assets, one for each named quest.
    type.FIELD(tunnelCharge).FIELD(tutorialQuest).FIELD(activationQuest).FIELD(pickupQuest);
    type.FIELD(photoQuest)
        .FIELD(puzzleQuest)
        .FIELD(timeTrialQuest)
        .FIELD(Premium)
        .FIELD(QuestionmarkPortrait)
        .FIELD(LevelAreahighlightColor);
    type.FIELD(characterChargeTime).FIELD(objectiveRespawnTime);
    // MaxAdsPerSession gives a float although its field is an int. Getters for colours, sprites,
    // materials and lists have no ACTION; those values are described only as fields.
    type.ACTION(TimeBeforeAdsAreShown).ACTION(MaxAdsPerSession).ACTION(AdChancePer100);
    type.ACTION(StarsBeforeAdsAreShown).ACTION(TimesBetweenAdShow).ACTION(RetryCosts).ACTION(CharacterCost);
    type.ACTION(ChargeLives).ACTION(TotalEnergy).ACTION(TimeToRecharge1Energy).ACTION(Talkspeed);
    type.ACTION(TalkExtraTime).ACTION(CharacterChargeTime).ACTION(ObjectiveRespawnTime);
}
