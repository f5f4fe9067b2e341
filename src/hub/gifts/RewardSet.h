#pragma once
// One gift: what a level's star score (or its time trial) earns. Authored in the gift manager's list,
// whose index is the gift's id.
#include <string>

#include "platform/Enum.h"
#include "platform/Sprite.h"
#include "platform/Type.h"

struct RewardSet {
    /// star1..star3: that pickup star score reached; extra: a time trial of the level run.
    MEMBER_ENUM(RewardMoment, star1, star2, star3, extra)
    /// character1 and character2 are the pips at list locations 1 and 2 of the hub line-up.
    MEMBER_ENUM(RewardType, clothing, character1, character2)

    static void Describe(Type<RewardSet>& type) {
        type.FIELD(sprite).FIELD(id).FIELD(level).FIELD(rewardMoment).FIELD(rewardType).FIELD(characterID);
        type.FIELD(customReward);
    }

    /// For a clothing gift, the icon of the part set it gives: that is how the set is found.
    Sprite* sprite = nullptr;
    int id = 0;     // rewritten with the list index each time the claim list is built
    int level = 0;  // the LevelData::Level whose score earns it
    RewardMoment rewardMoment = RewardMoment::star1;
    RewardType rewardType = RewardType::clothing;
    int characterID = -1;
    std::string customReward = "none";
};
