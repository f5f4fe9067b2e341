/*
 * Maps physics steps to choices: at 50 steps a second they fall at steps 0, 1, 3, 5, 6, 8, and
 * points passed together give one choice.
 */
#include "drive/DecisionClock.h"

void DecisionClock::Start(long long steps) {
    _next = steps * kRate / _stepsPerSecond;
    while (_next > 0 && Point(_next) > steps) --_next;
}

bool DecisionClock::Due(long long steps) {
    if (Point(_next) > steps) return false;
    while (Point(_next) <= steps) ++_next;
    return true;
}
