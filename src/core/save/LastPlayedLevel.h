#pragma once
// The last finished run, kept until the level map has played it back and marked it claimed.
// Field order is the saved body.
#include <string>

#include "core/data/QuestType.h"
#include "platform/Type.h"

struct LastPlayedLevel {
    static void Describe(Type<LastPlayedLevel>& type) {
        type.FIELD(SceneName).FIELD(QType).FIELD(StarsReached).FIELD(OldStars).FIELD(isClaimed);
    }
    std::string SceneName;  // the level's content scene
    QuestType QType = QuestType::Pickup;
    int StarsReached = 0;  // to be raised into the level's score by the map
    int OldStars = 0;      // the level's score of that quest type before the run
    bool isClaimed = false;
};
