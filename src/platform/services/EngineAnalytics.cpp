/*
 * Maps each engine event to one line of a shared log: values particular to the event go at the top
 * level, the caller's own under "fields". Each method returns what Append returns, so false means
 * the event was not kept.
 */
#include "platform/EngineAnalytics.h"

// Looked up at each call rather than held, so a moved data folder takes effect from the next
// event.
AnalyticsLog& EngineAnalytics::File() { return AnalyticsLog::InDataFolder("engine.jsonl"); }

bool EngineAnalytics::CustomEvent(std::string_view name, const AnalyticsFields& fields) {
    return File().Append(name, {{"kind", std::string("custom")}}, fields);
}

bool EngineAnalytics::LevelStart(std::string_view levelName, const AnalyticsFields& fields) {
    return File().Append("level_start", {{"level", std::string(levelName)}}, fields);
}

bool EngineAnalytics::TutorialStart(const AnalyticsFields& fields) {
    return File().Append("tutorial_start", {}, fields);
}

bool EngineAnalytics::TutorialStep(int step, std::string_view stepName, const AnalyticsFields& fields) {
    return File().Append("tutorial_step", {{"step", int64_t{step}}, {"name", std::string(stepName)}}, fields);
}

bool EngineAnalytics::TutorialComplete(const AnalyticsFields& fields) {
    return File().Append("tutorial_complete", {}, fields);
}

bool EngineAnalytics::FirstInteraction(std::string_view actionName, const AnalyticsFields& fields) {
    return File().Append("first_interaction", {{"name", std::string(actionName)}}, fields);
}
