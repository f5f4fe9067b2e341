/*
 * Passes the game's analytics calls on to the platform, writing a log line before each one. The
 * Engine functions go to EngineAnalytics and the Usage functions to UsageAnalytics. Values travel
 * two ways from the same input: Fields converts them for the service, while Text and Describe turn
 * them into readable text for the log. No state is kept here, so the calls need no particular
 * order among themselves.
 */
#include "core/analytics/AnalyticsServices.h"

#include <fmt/format.h>

#include "platform/EngineAnalytics.h"
#include "platform/Log.h"
#include "platform/UsageAnalytics.h"

// Every event goes to the platform's analytics files, and a line of it to the log.
namespace AnalyticsServices {
namespace {
// Converts by the type each value holds: int widens to int64_t, float to double, while bool and
// string pass unchanged. A new alternative in Value falls into the last branch and must convert to
// AnalyticsValue by itself.
AnalyticsFields Fields(const Values& values) {
    AnalyticsFields out;
    // Assigning by key means that a name given twice ends with its last value, while the log line
    // shows both.
    for (const auto& [k, v] : values)
        out[k] = std::visit(
            [](const auto& x) -> AnalyticsValue {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<X, int>)
                    return int64_t(x);
                else if constexpr (std::is_same_v<X, float>)
                    return double(x);
                else
                    return x;
            },
            v);
    return out;
}
AnalyticsFields Fields(const std::vector<std::pair<std::string, std::string>>& attributes) {
    AnalyticsFields out;
    for (const auto& [k, v] : attributes) out[k] = v;
    return out;
}
// Strings are returned without quotes. A float is formatted as a float, so 0.1f reads "0.1" in the
// log although the widened field holds about 0.10000000149.
std::string Text(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using X = std::decay_t<decltype(x)>;
            // The visitor sees x as a const reference; without the decay above, these comparisons
            // would not match.
            if constexpr (std::is_same_v<X, std::string>)
                return x;
            else if constexpr (std::is_same_v<X, bool>)
                return x ? "true" : "false";
            else
                return fmt::format("{}", x);
        },
        v);
}
// An empty name makes Describe return just the braces, so an empty list gives "{}".
std::string Attributes(const std::vector<std::pair<std::string, std::string>>& attributes) {
    Values values;
    for (const auto& [k, v] : attributes) values.emplace_back(k, v);
    return Describe("", values);
}
}  // namespace

// For example, the name "Jump" with height 3 and ok true gives "Jump {height: 3, ok: true}";
// without values it gives "Jump {}".
std::string Describe(const std::string& name, const Values& values) {
    std::string s = name.empty() ? "{" : name + " {";
    for (size_t i = 0; i < values.size(); ++i)
        s += (i ? ", " : "") + values[i].first + ": " + Text(values[i].second);
    return s + "}";
}

void EngineCustomEvent(const std::string& name, const Values& values) {
    Log::Info("analytics event {}", Describe(name, values));
    EngineAnalytics::CustomEvent(name, Fields(values));
}
void EngineLevelStart(const std::string& sceneName) {
    Log::Info("analytics level start {}", sceneName);
    EngineAnalytics::LevelStart(sceneName);
}
void EngineTutorialStart() {
    Log::Info("analytics tutorial start");
    EngineAnalytics::TutorialStart();
}
void EngineTutorialStep(int step, const std::string& name) {
    Log::Info("analytics tutorial step {} {}", step, name);
    EngineAnalytics::TutorialStep(step, name);
}
void EngineFirstInteraction(const std::string& name) {
    Log::Info("analytics first interaction {}", name);
    EngineAnalytics::FirstInteraction(name);
}
void UsageLevelStart(const std::string& name) {
    Log::Info("usage level start {}", name);
    UsageAnalytics::LevelStart(name);
}
void UsageLevelEnd(const std::string& name, bool success,
                   const std::vector<std::pair<std::string, std::string>>& attributes) {
    Log::Info("usage level end {} success {} {}", name, success, Attributes(attributes));
    // The second argument is optional and stays empty, because this wrapper takes no value for it.
    UsageAnalytics::LevelEnd(name, std::nullopt, success, Fields(attributes));
}
void UsageCustomEvent(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& attributes) {
    Log::Info("usage event {} {}", name, Attributes(attributes));
    UsageAnalytics::CustomEvent(name, Fields(attributes));
}
}  // namespace AnalyticsServices
