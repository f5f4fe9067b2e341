/*
 * Prints log lines, passes them to a single listener and keeps count of faults. Fault counts each
 * report, but sends a line on to Write only the first time it appears. Writing and counting take
 * turns on g_mutex.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace {
std::mutex g_mutex;
std::function<void(LogLevel, std::string_view)> g_listener;
std::set<std::string> g_faultsSeen;
std::string g_firstFault;
int g_faults = 0;
bool g_quiet = false;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Fault:
            return "fault: ";
    }
    return "";
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
    std::function<void(LogLevel, std::string_view)> listener;
    {
        std::lock_guard lock(g_mutex);
        // Quiet stops the printing only; the listener still hears each line.
        if (!g_quiet) {
            std::FILE* out = level == LogLevel::Info ? stdout : stderr;
            fmt::print(out, "{}{}\n", Prefix(level), text);
            std::fflush(out);
        }
        listener = g_listener;
    }
    // Called through a copy and outside the lock, so that a listener may itself log or call
    // SetListener; otherwise one thread would lock the mutex twice.
    if (listener) listener(level, text);
}

void Fault(std::string_view where, std::string_view what) {
    std::string line = fmt::format("{}: {}", where, what);
    bool first;
    {
        std::lock_guard lock(g_mutex);
        ++g_faults;
        if (g_firstFault.empty()) g_firstFault = line;
        first = g_faultsSeen.insert(line).second;
    }
    // Write takes the lock itself, so it must have been released by here.
    if (first) Write(LogLevel::Fault, line);
}

int FaultCount() {
    std::lock_guard lock(g_mutex);
    return g_faults;
}

const std::string& FirstFault() { return g_firstFault; }

void ResetFaults() {
    std::lock_guard lock(g_mutex);
    g_faults = 0;
    // Lines seen before will be written again after this.
    g_faultsSeen.clear();
    g_firstFault.clear();
}

void SetListener(std::function<void(LogLevel, std::string_view)> listener) {
    std::lock_guard lock(g_mutex);
    g_listener = std::move(listener);
}

void SetQuiet(bool quiet) {
    std::lock_guard lock(g_mutex);
    g_quiet = quiet;
}
}  // namespace Log
