#pragma once
// Loads everything the content holds, so that a mistake shows in ./check and not in play.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ContentCheck {
/// Adds a check for one kind of content; it appends one line per problem, "file:line: what".
void Add(std::string name, std::function<void(std::vector<std::string>& problems)> check);
/// Every scene, template and data asset, then the added checks. Needs an App.
std::vector<std::string> Run();
/// Whether Run is loading the content now; loaders note what they meet only then.
bool Running();

/// Runs `registerTypes` and asks that content places every component type it registers: Run reports
/// each that no scene or template carries. `placedByCode` names the few that only code adds to
/// objects, each with the reason.
void RequirePlaced(const std::function<void()>& registerTypes,
                   std::map<std::string, std::string> placedByCode);
/// Notes that content built a component of the type `name`.
void NoteCarried(const std::string& name);
}  // namespace ContentCheck
