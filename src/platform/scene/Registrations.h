#pragma once
// Which types a piece of registration code registers, for the content check.
#include <functional>
#include <vector>

class TypeInfo;

/// Runs `registerTypes` and returns every type it registered, registered afresh included.
std::vector<TypeInfo*> RecordRegistrations(const std::function<void()>& registerTypes);
/// Drops what an earlier app asked content to place (ContentCheck::RequirePlaced); a new app asks anew.
void ForgetPlacedRequirements();
