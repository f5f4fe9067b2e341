#include "core/analytics/AnalyticsServices.h"

#include <fmt/format.h>

#include "platform/Log.h"

// The platform's analytics services are not in the build yet; until they are, each event is written
// to the log, which is also where tests read them.
namespace AnalyticsServices {
namespace {
std::string Text(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, std::string>)
                return x;
            else if constexpr (std::is_same_v<X, bool>)
                return x ? "true" : "false";
            else
                return fmt::format("{}", x);
        },
        v);
}
std::string Attributes(const std::vector<std::pair<std::string, std::string>>& attributes) {
    Values values;
    for (const auto& [k, v] : attributes) values.emplace_back(k, v);
    return Describe("", values);
}
}  // namespace

std::string Describe(const std::string& name, const Values& values) {
    std::string s = name.empty() ? "{" : name + " {";
    for (size_t i = 0; i < values.size(); ++i)
        s += (i ? ", " : "") + values[i].first + ": " + Text(values[i].second);
    return s + "}";
}

void EngineCustomEvent(const std::string& name, const Values& values) {
    Log::Info("analytics event {}", Describe(name, values));
}
void EngineLevelStart(const std::string& sceneName) { Log::Info("analytics level start {}", sceneName); }
void EngineTutorialStart() { Log::Info("analytics tutorial start"); }
void EngineTutorialStep(int step, const std::string& name) {
    Log::Info("analytics tutorial step {} {}", step, name);
}
void EngineFirstInteraction(const std::string& name) { Log::Info("analytics first interaction {}", name); }
void UsageLevelStart(const std::string& name) { Log::Info("usage level start {}", name); }
void UsageLevelEnd(const std::string& name, bool success,
                   const std::vector<std::pair<std::string, std::string>>& attributes) {
    Log::Info("usage level end {} success {} {}", name, success, Attributes(attributes));
}
void UsageCustomEvent(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& attributes) {
    Log::Info("usage event {} {}", name, Attributes(attributes));
}
}  // namespace AnalyticsServices
