#pragma once
// How many pips a town holds and wants, and how likely a new one turns up: settings the scene shows
// and tunes; the town's spawning reads them.
#include "platform/CanvasText.h"
#include "platform/SceneComponent.h"

class PipSpawner : public SceneComponent {
public:
    static void Describe(Type<PipSpawner>& type) {
        type.FIELD(CurrentPipCount).FIELD(TargetPipCount).FIELD(CurrentHappyness).FIELD(SpawnLikeliness);
        type.FIELD(spawnChanceTextField).ACTION(GetLikeliness);
    }

    float GetLikeliness() const { return SpawnLikeliness; }

    int CurrentPipCount = 0;
    int TargetPipCount = 1;
    float CurrentHappyness = 0;
    float SpawnLikeliness = 0;  // 0 to 1
    Ref<CanvasText> spawnChanceTextField;
};
