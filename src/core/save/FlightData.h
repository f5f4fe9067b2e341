#pragma once
// The statistics of one run, made new at each run start. Field order is the saved body.
#include "platform/Type.h"

struct FlightData {
    static void Describe(Type<FlightData>& type) {
        type.FIELD(FlightID).FIELD(PipID).FIELD(DistanceTravelled).FIELD(Duration).FIELD(HeightReached);
        type.FIELD(ObjectsHit).FIELD(LevelPickups).FIELD(PotteryBroken).FIELD(SaltosMade).FIELD(Finished);
        type.FIELD(SecretsFound).FIELD(ChainCompleted);
    }
    int FlightID = 0;
    int PipID = 0;
    float DistanceTravelled = 0;
    float Duration = 0;  // seconds flown
    float HeightReached = 0;
    int ObjectsHit = 0;
    int LevelPickups = 0;  // flowers of this run; reach the saved currency only at a level end
    int PotteryBroken = 0;
    int SaltosMade = 0;
    int Finished = 0;
    int SecretsFound = 0;
    int ChainCompleted = 0;
};
