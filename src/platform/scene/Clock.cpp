/*
 * Gives steadily rising seconds, local wall time as a tick count, and a sleep; DeviceClock passes
 * its question on to the clock of the current App.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/App.h"

double SystemClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalTicks() {
    using namespace std::chrono;
    // Ticks from 0001-01-01 to the Unix epoch.
    constexpr int64_t epochTicks = 621'355'968'000'000'000;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    int64_t offset = local.tm_gmtoff;
    int64_t micros = duration_cast<microseconds>(now.time_since_epoch()).count();
    // A tick is 100 ns, hence ten to a microsecond: an offset of 3600 seconds adds 36,000,000,000
    // ticks.
    return epochTicks + (micros + offset * 1'000'000) * 10;
}

void SystemClock::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

namespace DeviceClock {
int64_t LocalTicks() { return App::Current().GetClock().LocalTicks(); }
}  // namespace DeviceClock
