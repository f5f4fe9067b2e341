/*
 * Appends usage events to one log, usage.jsonl. Each method supplies the event's name and its own
 * fields, passes the caller's attributes on separately and returns what Append reports.
 */
#include "platform/UsageAnalytics.h"

#include <cmath>

namespace {
using Extra = std::vector<std::pair<std::string, AnalyticsValue>>;
}

AnalyticsLog& UsageAnalytics::File() { return AnalyticsLog::InDataFolder("usage.jsonl"); }

bool UsageAnalytics::LevelStart(std::string_view levelName, const AnalyticsFields& attributes) {
    return File().Append("level_start", {{"level", std::string(levelName)}}, attributes);
}

bool UsageAnalytics::LevelEnd(std::string_view levelName, std::optional<double> score, bool success,
                              const AnalyticsFields& attributes) {
    // The score is added below in either case, so the field is present even for a level without
    // one.
    Extra extra{{"level", std::string(levelName)}, {"success", success}};
    // A missing score is written as null: a non-finite number is null in JSON too.
    extra.emplace_back("score", score ? *score : std::nan(""));
    return File().Append("level_end", extra, attributes);
}

bool UsageAnalytics::CustomEvent(std::string_view name, const AnalyticsFields& attributes) {
    // The caller's name becomes the event's name, so `kind` is what tells a custom "level_start"
    // from the one LevelStart writes.
    return File().Append(name, {{"kind", std::string("custom")}}, attributes);
}
