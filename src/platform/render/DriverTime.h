#pragma once
// Adds the CPU time this thread spends in a block of GL calls to DrawTotals::driverSeconds, when a
// benchmark has switched DrawTotals::timeDriver on. Blocks inside blocks count once, in the outermost.
#include <ctime>

#include "platform/DrawTotals.h"

class DriverTime {
public:
    DriverTime() : _counted(DrawTotals::timeDriver) {
        if (!_counted) return;
        _on = Depth()++ == 0;
        if (_on) _start = Now();
    }
    ~DriverTime() {
        if (!_counted) return;
        --Depth();
        if (_on) DrawTotals::driverSeconds += Now() - _start;
    }
    DriverTime(const DriverTime&) = delete;
    DriverTime& operator=(const DriverTime&) = delete;

private:
    static int& Depth() {
        static thread_local int depth = 0;
        return depth;
    }
    static double Now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
    bool _counted;
    bool _on = false;
    double _start = 0;
};
