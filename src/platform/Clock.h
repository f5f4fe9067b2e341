#pragma once
// Where time comes from. The app is given a clock, so that tests and the driver can run it faster
// than real time, and the same input gives the same run.
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since some fixed moment, never going back.
    virtual double Now() = 0;
    /// The device's local date and time as ticks of 100 ns counted from 1 January of the year 1.
    virtual int64_t LocalTicks() = 0;
    /// Waits until `seconds` have passed; a manual clock just moves on.
    virtual void Sleep(double seconds) = 0;

    static constexpr int64_t TicksPerSecond = 10'000'000;
};

/// The machine's clock.
class SystemClock : public Clock {
public:
    double Now() override;
    int64_t LocalTicks() override;
    void Sleep(double seconds) override;
};

/// A clock that moves only when told; its date starts at a fixed moment.
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t startTicks = 638'700'000'000'000'000) : _ticks(startTicks) {}
    double Now() override { return _seconds; }
    int64_t LocalTicks() override { return _ticks + static_cast<int64_t>(_seconds * TicksPerSecond); }
    void Sleep(double seconds) override { Advance(seconds); }
    void Advance(double seconds) { _seconds += seconds; }

private:
    double _seconds = 0;
    int64_t _ticks;
};

/// The app's clock, for game code that needs the date.
namespace DeviceClock {
int64_t LocalTicks();
}
