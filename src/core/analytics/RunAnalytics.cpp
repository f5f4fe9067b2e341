/*
 * Opens the shared record SaveLoad::data_level at a run start and closes it with an end cause,
 * sending the level events alongside. Both functions read PersistantData::LevelDataToPlay, so it
 * must still point to the same level at the end for the usage start and end to carry the same
 * name.
 */
#include "core/analytics/RunAnalytics.h"

#include "core/analytics/AnalyticsServices.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "platform/Time.h"

namespace RunAnalytics {

std::string UsageLevelName(int level) { return "level " + std::to_string(level); }

void OpenRunRecord() {
    const LevelData* level = PersistantData::LevelDataToPlay;
    // Tutorial progress is tested first and wins over a chosen level: at step 0 or 1 the usage
    // start still goes out, but the engine's level start does not.
    if (SaveLoad::GetTutorialSteps() < 2) {
        SaveLoad::DATA_StartLevelData("IntroductionLevel");
        if (level) AnalyticsServices::UsageLevelStart(UsageLevelName(level->Level));
    } else if (level) {
        SaveLoad::DATA_StartLevelData(level->SceneName);
        AnalyticsServices::EngineLevelStart(level->SceneName);
        AnalyticsServices::UsageLevelStart(UsageLevelName(level->Level));
    } else {
        SaveLoad::DATA_StartLevelData("EditorLevel");
    }
    // Each branch above has called DATA_StartLevelData, and this dereference relies on it having
    // set the record.
    DATA_level& record = *SaveLoad::data_level;
    record.LevelStart += 1;
    // Zero means not yet set, so a start time already in the record is kept.
    if (record.LevelStartTime == 0) record.LevelStartTime = static_cast<float>(Time::time);
}

void SendRunRecord(EndCause cause) {
    const LevelData* level = PersistantData::LevelDataToPlay;
    if (!level) return;
    // With None the record is still sent, but without a usage level end.
    if (cause != EndCause::None) {
        bool success = cause == EndCause::FinishQuit || cause == EndCause::FinishRetry;
        AnalyticsServices::UsageLevelEnd(UsageLevelName(level->Level), success,
                                         {{"EndCause", EnumName(cause)}});
    }
    if (SaveLoad::data_level) {
        SaveLoad::data_level->EndCause = cause;
        SaveLoad::SAVE_DATA_Level();
    }
}

}  // namespace RunAnalytics
