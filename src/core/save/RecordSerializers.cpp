/*
 * Turns the game's record structs into save-file bodies and back. No field name or tag is passed
 * with a value, so a value is known only by its place: each Read must call for the same fields, of
 * the same types, in the same order as its Write. The chained calls run from left to right, and
 * splitting a chain over several statements changes nothing in the body. The serializers hold no
 * data of their own and take effect once they are registered at the end.
 */
#include "core/save/RecordSerializers.h"

#include "platform/SaveStore.h"

// The body is 13 values, written as 5, 5 and 3. Area and Level are both int, so swapping them on
// one side only would still compile and would exchange the two numbers on loading.
void LevelDataSaveSerializer::Write(const LevelData_Save& r, SaveWriter& out) const {
    out.Write(r.IsUnlocked)
        .Write(r.LevelTime)
        .Write(r.LevelPickups)
        .Write(r.SecretsFound)
        .Write(r.LevelStart);
    out.Write(r.LevelQuit).Write(r.LevelFinished).Write(r.LevelContinue).Write(r.Area).Write(r.Level);
    out.Write(r.Q_Pickup_Score).Write(r.Q_Time_Score).Write(r.Q_Puzzle_Score);
}
void LevelDataSaveSerializer::Read(SaveReader& in, LevelData_Save& r) const {
    in.Read(r.IsUnlocked).Read(r.LevelTime).Read(r.LevelPickups).Read(r.SecretsFound).Read(r.LevelStart);
    in.Read(r.LevelQuit).Read(r.LevelFinished).Read(r.LevelContinue).Read(r.Area).Read(r.Level);
    in.Read(r.Q_Pickup_Score).Read(r.Q_Time_Score).Read(r.Q_Puzzle_Score);
}

// The claimed flag is stored with the result, so a run the map has not yet played back is still
// pending after a restart.
void LastPlayedLevelSerializer::Write(const LastPlayedLevel& r, SaveWriter& out) const {
    out.Write(r.SceneName).Write(r.QType).Write(r.StarsReached).Write(r.OldStars).Write(r.isClaimed);
}
void LastPlayedLevelSerializer::Read(SaveReader& in, LastPlayedLevel& r) const {
    in.Read(r.SceneName).Read(r.QType).Read(r.StarsReached).Read(r.OldStars).Read(r.isClaimed);
}

// TimeFinished is part of the body although the record's Describe lists only LastFinishedQuest, so
// the field list there is no guide to this format.
void QuestCatalogSaveSerializer::Write(const QuestCatalogSave& r, SaveWriter& out) const {
    out.Write(r.LastFinishedQuest).Write(r.TimeFinished);
}
void QuestCatalogSaveSerializer::Read(SaveReader& in, QuestCatalogSave& r) const {
    in.Read(r.LastFinishedQuest).Read(r.TimeFinished);
}

// The two nested records sit between lastPosition and totalHappiness. A change to either nested
// serializer therefore also changes the body of PipData.
void PipDataSerializer::Write(const PipData& r, SaveWriter& out) const {
    out.Write(r.Unselectable).Write(r.name).Write(r.layoutNr).Write(r.skinName).Write(r.pipID).Write(r.state);
    out.Write(r.level).Write(r.lastPosition).Write(r.pipTownData).Write(r.pipRunnerData);
    out.Write(r.totalHappiness).Write(r.totalEnergy);
}
void PipDataSerializer::Read(SaveReader& in, PipData& r) const {
    in.Read(r.Unselectable).Read(r.name).Read(r.layoutNr).Read(r.skinName).Read(r.pipID).Read(r.state);
    in.Read(r.level).Read(r.lastPosition).Read(r.pipTownData).Read(r.pipRunnerData);
    in.Read(r.totalHappiness).Read(r.totalEnergy);
}

void PipTownDataSerializer::Write(const PipTownData& r, SaveWriter& out) const { out.Write(r.favoriteColor); }
// Leaves targetObject as it was in the record passed in; a newly made record keeps its default
// reference.
void PipTownDataSerializer::Read(SaveReader& in, PipTownData& r) const { in.Read(r.favoriteColor); }

void PipRunnerDataSerializer::Write(const PipRunnerData& r, SaveWriter& out) const {
    out.Write(r.ObjectiveA_Finished).Write(r.ObjectiveB_Finished).Write(r.ObjectiveC_Finished);
}
void PipRunnerDataSerializer::Read(SaveReader& in, PipRunnerData& r) const {
    in.Read(r.ObjectiveA_Finished).Read(r.ObjectiveB_Finished).Read(r.ObjectiveC_Finished);
}

void FlightDataSerializer::Write(const FlightData& r, SaveWriter& out) const {
    out.Write(r.FlightID).Write(r.PipID).Write(r.DistanceTravelled).Write(r.Duration).Write(r.HeightReached);
    out.Write(r.ObjectsHit)
        .Write(r.LevelPickups)
        .Write(r.PotteryBroken)
        .Write(r.SaltosMade)
        .Write(r.Finished);
    out.Write(r.SecretsFound).Write(r.ChainCompleted);
}
void FlightDataSerializer::Read(SaveReader& in, FlightData& r) const {
    in.Read(r.FlightID).Read(r.PipID).Read(r.DistanceTravelled).Read(r.Duration).Read(r.HeightReached);
    in.Read(r.ObjectsHit).Read(r.LevelPickups).Read(r.PotteryBroken).Read(r.SaltosMade).Read(r.Finished);
    in.Read(r.SecretsFound).Read(r.ChainCompleted);
}

// Reaches the private fields directly, which works through the friend declaration in
// ElementCollection.
void ElementCollectionSerializer::Write(const ElementCollection& r, SaveWriter& out) const {
    out.Write(r._index).Write(r._amount);
}
void ElementCollectionSerializer::Read(SaveReader& in, ElementCollection& r) const {
    in.Read(r._index).Read(r._amount);
}

// Each serializer is handed over as a unique_ptr. PipData needs the town and runner serializers
// entered as well, since its body contains both records.
void RegisterRecordSerializers() {
    SaveStore::Register(std::make_unique<LevelDataSaveSerializer>());
    SaveStore::Register(std::make_unique<LastPlayedLevelSerializer>());
    SaveStore::Register(std::make_unique<QuestCatalogSaveSerializer>());
    SaveStore::Register(std::make_unique<PipDataSerializer>());
    SaveStore::Register(std::make_unique<PipTownDataSerializer>());
    SaveStore::Register(std::make_unique<PipRunnerDataSerializer>());
    SaveStore::Register(std::make_unique<FlightDataSerializer>());
    SaveStore::Register(std::make_unique<ElementCollectionSerializer>());
}
