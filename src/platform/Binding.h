#pragma once
// Reading, setting and calling game values by name from outside the game: "Type.field.sub",
// "ObjectName/Type.field", "Type.Action". The driver and the development tools use it; scene events use
// the same rules.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace Binding {
/// A path that can never lead anywhere, whatever scenes open later: a type, field or member that does
/// not exist, or no "Type.member" at all. Anything else a path fails on (an object or instance not
/// there, a list too short) may still come.
struct PathError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The value as text (enumerations by name); throws std::runtime_error when the path leads nowhere,
/// a PathError when it never can.
std::string Get(std::string_view path);
/// Sets the value from YAML text and returns it as now read.
std::string Set(std::string_view path, std::string_view value);
/// Calls an action with YAML-text arguments; returns its result as text, empty for void.
std::string Call(std::string_view path, const std::vector<std::string>& args);

/// Where a real touch on the object named `name` would land, in pixels from the lower left; empty with
/// `why` set when it is hidden, covered or unknown. Parts that draw touchable things add a locator.
using TapLocator = std::function<std::optional<Vec2>(std::string_view name, std::string& why)>;
void AddTapLocator(TapLocator locator);
std::optional<Vec2> LocateTap(std::string_view name, std::string& why);
/// Centres of what a player could press now, for the monkey.
using PressableLister = std::function<void(std::vector<Vec2>& out)>;
void AddPressableLister(PressableLister lister);
std::vector<Vec2> Pressables();

/// Counters for the driver's `stats`: objects, routines, tweens, textures, draws ...
void AddStat(std::string name, std::function<long long()> read);
std::vector<std::pair<std::string, long long>> Stats();
/// Forgets locators, listers and stats; a new app calls this.
void Reset();
}  // namespace Binding
