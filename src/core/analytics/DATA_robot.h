#pragma once
// An analytics record of one robot's quest in a level. Nothing fills or sends it yet.
#include <string>

#include "platform/Enum.h"
#include "platform/Type.h"

struct DATA_robot {
    MEMBER_ENUM(RobotColor, unset, yellow, blue, purple)

    static void Describe(Type<DATA_robot>& type) {
        type.FIELD(LevelName).FIELD(LevelRobotColor).FIELD(ActivationCount).FIELD(RobotPartsHandedIn);
        type.FIELD(RobotPartsPickedup).FIELD(RobotPartsLost);
    }
    std::string LevelName = " ";
    RobotColor LevelRobotColor = RobotColor::unset;
    int ActivationCount = 0;
    int RobotPartsHandedIn = 0;
    int RobotPartsPickedup = 0;
    int RobotPartsLost = 0;
};
