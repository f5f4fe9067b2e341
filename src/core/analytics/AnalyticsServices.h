#pragma once
// Every call of the game to the platform's two analytics services goes through here, so the game
// names its events in one place and the services can change under it.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace AnalyticsServices {
using Value = std::variant<int, float, bool, std::string>;
using Values = std::vector<std::pair<std::string, Value>>;

/// A custom event of the engine's analytics, with named values.
void EngineCustomEvent(const std::string& name, const Values& values);
/// The engine's standard level start, named by the level's scene.
void EngineLevelStart(const std::string& sceneName);
/// The engine's standard tutorial events: its start, a numbered step with a name, the first interaction.
void EngineTutorialStart();
void EngineTutorialStep(int step, const std::string& name);
void EngineFirstInteraction(const std::string& name);
/// Level start and end of the usage analytics ("level 3"); `attributes` are named texts.
void UsageLevelStart(const std::string& name);
void UsageLevelEnd(const std::string& name, bool success,
                   const std::vector<std::pair<std::string, std::string>>& attributes = {});
void UsageCustomEvent(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& attributes);

/// "name {key: value, ...}" as the events are written to the log.
std::string Describe(const std::string& name, const Values& values);
}  // namespace AnalyticsServices
