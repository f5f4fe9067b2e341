#pragma once
// The game's log. Faults are logged once per place and message, and counted every time, because the
// driver and the tests treat any fault as a failure while the game itself carries on.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error, Fault };

namespace Log {
void Write(LogLevel level, std::string_view text);

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

/// A caught exception or broken rule at `where` (an object's path, a file and line).
void Fault(std::string_view where, std::string_view what);
int FaultCount();
/// The first fault since the last ResetFaults, for reports.
const std::string& FirstFault();
void ResetFaults();

/// Receives every line after it is printed; the driver and the tests listen here. Empty to remove.
void SetListener(std::function<void(LogLevel, std::string_view)> listener);
/// Silences printing (the listener still hears everything); tests that provoke errors use it.
void SetQuiet(bool quiet);
}  // namespace Log
