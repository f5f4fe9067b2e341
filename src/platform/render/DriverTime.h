#pragma once
// Adds the CPU time this thread spends in a block of GL calls to DrawTotals::driverSeconds, when a
// benchmark has switched DrawTotals::timeDriver on.
#include <ctime>

#include "platform/DrawTotals.h"

class DriverTime {
public:
    DriverTime() : _on(DrawTotals::timeDriver) {
        if (_on) _start = Now();
    }
    ~DriverTime() {
        if (_on) DrawTotals::driverSeconds += Now() - _start;
    }
    DriverTime(const DriverTime&) = delete;
    DriverTime& operator=(const DriverTime&) = delete;

private:
    static double Now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
    bool _on;
    double _start = 0;
};
