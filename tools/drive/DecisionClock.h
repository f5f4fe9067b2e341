#pragma once
// When the autopilot chooses its fingers: after the physics steps at which a frame ends at 30 frames
// a second. A frame also ends after each of them at 45, 60 and 144 (and at any rate of 50 or more),
// so at each of these rates the choice is made from the pip as it stands after the same steps, and
// the fingers change before the same steps.
class DecisionClock {
public:
    static constexpr int kRate = 30;  // choices a second of flight

    /// `stepsPerSecond`: the physics steps in a second of game time.
    explicit DecisionClock(int stepsPerSecond = 50) : _stepsPerSecond(stepsPerSecond) {}

    /// Starts counting with `steps` run: the first call to Due is a choice.
    void Start(long long steps);
    /// Whether a choice is due now that `steps` have run; when it is, the next is the first point
    /// after them.
    bool Due(long long steps);

private:
    /// The steps run by the k-th frame at kRate.
    long long Point(long long k) const { return k * _stepsPerSecond / kRate; }

    int _stepsPerSecond;
    long long _next = 0;  // counts the points: the one due next
};
