#pragma once
// The term keys that content named while the content check loaded it, with where each was written.
#include <string>
#include <utility>
#include <vector>

std::vector<std::pair<std::string, std::string>>& TermsReadByContent();
