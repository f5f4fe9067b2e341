#pragma once
// The analytics of one level run: the record opened at every run start and sent when the run is left
// or restarted. The run controller calls these; the record itself is SaveLoad::data_level.
#include "core/analytics/DATA_level.h"

namespace RunAnalytics {
/// At a run start: a run before the tutorial step 2 counts as the introduction level, a run without a
/// chosen level as the editor's; the level start events go out for a chosen level.
void OpenRunRecord();
/// When a run is left or restarted with `cause`: the usage level end for a finish or an in-game
/// leave, then the record, if any, with its end cause. Nothing at all without a chosen level.
void SendRunRecord(EndCause cause);
/// "level " and the number, the name of a level's usage events.
std::string UsageLevelName(int level);
}  // namespace RunAnalytics
