#pragma once
// A pip's record of the hub, with the parts kept for the town and the runner. Saved through its
// serializer (no key of the save game stores it yet); field order is the saved body.
#include <string>

#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/Type.h"

struct PipTownData {
    static void Describe(Type<PipTownData>& type) { type.FIELD(targetObject).FIELD(favoriteColor); }
    Ref<SceneObject> targetObject;  // never saved: a scene object does not outlive its scene
    Color favoriteColor{1, 1, 1, 1};
};

struct PipRunnerData {
    static void Describe(Type<PipRunnerData>& type) {
        type.FIELD(ObjectiveA_Finished).FIELD(ObjectiveB_Finished).FIELD(ObjectiveC_Finished);
    }
    bool ObjectiveA_Finished = false;
    bool ObjectiveB_Finished = false;
    bool ObjectiveC_Finished = false;
};

struct PipData {
    MEMBER_ENUM(PipState, Active, Occupied, Waiting, Selected)

    static void Describe(Type<PipData>& type) {
        type.FIELD(Unselectable).FIELD(name).FIELD(layoutNr).FIELD(skinName).FIELD(pipID).FIELD(state);
        type.FIELD(level).FIELD(lastPosition).FIELD(pipTownData).FIELD(pipRunnerData);
        type.FIELD(totalHappiness).FIELD(totalEnergy);
    }
    bool Unselectable = false;
    std::string name = "Default name";
    int layoutNr = -1;
    std::string skinName;
    int pipID = 0;
    PipState state = PipState::Active;
    int level = 0;
    Vec3 lastPosition{0};
    PipTownData pipTownData;
    PipRunnerData pipRunnerData;
    float totalHappiness = 0;
    float totalEnergy = 0;
};
