#pragma once
// Loads everything the content holds, so that a mistake shows in ./check and not in play.
#include <functional>
#include <string>
#include <vector>

namespace ContentCheck {
/// Adds a check for one kind of content; it appends one line per problem, "file:line: what".
void Add(std::string name, std::function<void(std::vector<std::string>& problems)> check);
/// Every scene, template and data asset, then the added checks. Needs an App.
std::vector<std::string> Run();
}  // namespace ContentCheck
