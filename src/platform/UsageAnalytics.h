#pragma once
// Usage events of levels and purchases: level start, level end and custom events with attributes. Kept
// on the device in analytics/usage.jsonl under the user's data folder, one JSON object a line (see
// AnalyticsLog); nothing is sent anywhere.
//
//   UsageAnalytics::LevelEnd("level 4", std::nullopt, false, {{"EndCause", std::string("InGameQuit")}});
#include <optional>
#include <string_view>

#include "platform/services/AnalyticsLog.h"

struct UsageAnalytics {
    /// Each returns false when the event could not be kept (a warning says why).
    static bool LevelStart(std::string_view levelName, const AnalyticsFields& attributes = {});
    /// `score` empty: no score; it is written as null.
    static bool LevelEnd(std::string_view levelName, std::optional<double> score, bool success,
                         const AnalyticsFields& attributes = {});
    static bool CustomEvent(std::string_view name, const AnalyticsFields& attributes = {});
    static AnalyticsLog& File();
};
