#pragma once
// Runs another program without a shell, so file names are never parsed as commands.
#include <stdexcept>
#include <string>
#include <vector>

struct ToolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs argv[0] (a path, or a name looked up on PATH) and waits. Throws ToolError when it cannot be
/// started, naming `package` as what to install, or when it fails.
void RunExternalTool(const std::vector<std::string>& argv, const std::string& package);
