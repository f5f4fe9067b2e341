/*
 * Starts a program directly from an argument list, waits for it to end, and turns each way it can
 * fail into a ToolError. The child inherits this process's environment and standard streams, so
 * its own messages appear with ours.
 */
#include "ExternalTool.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

// argv must hold at least the program's name, since argv[0] is both what is looked up and what the
// errors quote.
void RunExternalTool(const std::vector<std::string>& argv, const std::string& package) {
    std::vector<char*> args;
    // posix_spawnp wants non-const pointers. These point into argv's own strings, which must stay
    // unchanged until the call returns.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    // The error comes back as the return value, not through errno.
    int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error == ENOENT)
        throw ToolError(argv[0] + " was not found: install the package " + package +
                        " (tools/install-packages)");
    if (error != 0) throw ToolError(argv[0] + " could not be started: " + std::strerror(error));

    int status = 0;
    // A signal handled by this process can interrupt the wait while the child still runs, so EINTR
    // means wait again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            throw ToolError(std::string("waiting for ") + argv[0] + ": " + std::strerror(errno));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    if (WIFEXITED(status))
        throw ToolError(argv[0] + " failed with exit code " + std::to_string(WEXITSTATUS(status)));
    throw ToolError(argv[0] + " was stopped by signal " + std::to_string(WTERMSIG(status)));
}
