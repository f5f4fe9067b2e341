#pragma once
// The game's own play analytics: custom events with a field map, and standard events for level starts
// and the tutorial. Kept on the device in analytics/engine.jsonl under the user's data folder, one JSON
// object a line (see AnalyticsLog); nothing is sent anywhere.
//
//   EngineAnalytics::CustomEvent("GameSession", {{"Session Count", int64_t{3}}, {"Session UseEnergy",
//   true}}); EngineAnalytics::TutorialStep(1, "End Cinematic");
#include <string_view>

#include "platform/services/AnalyticsLog.h"

struct EngineAnalytics {
    /// Each returns false when the event could not be kept (a warning says why).
    static bool CustomEvent(std::string_view name, const AnalyticsFields& fields = {});
    static bool LevelStart(std::string_view levelName, const AnalyticsFields& fields = {});
    static bool TutorialStart(const AnalyticsFields& fields = {});
    static bool TutorialStep(int step, std::string_view stepName = {}, const AnalyticsFields& fields = {});
    static bool TutorialComplete(const AnalyticsFields& fields = {});
    static bool FirstInteraction(std::string_view actionName = {}, const AnalyticsFields& fields = {});
    static AnalyticsLog& File();
};
