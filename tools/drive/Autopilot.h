#pragma once
// The driver's `fly`: plays the running level's quest to its end with the fingers a player has. It
// reads the level's colliders into a grid, chooses what the quest needs next (the items, the robot
// to land by and deliver to, the live race balloon, the finish balloon), plans a route there once per
// goal and steers along it frame by frame from the pip's real position and velocity. A crash is met
// at the crash screen by its buttons, as a player would: a continue in a pickup run, a restart in a
// race. It never moves the pip, nor gives it energy or protection.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "drive/AutopilotHints.h"
#include "drive/DecisionClock.h"
#include "drive/FlightRoute.h"
#include "drive/NavGrid.h"
#include "drive/PipSteering.h"
#include "platform/Ref.h"

class Balloon_QuestItem;
class FlightControlled;
class SceneObject;

class Autopilot {
public:
    struct Hooks {
        /// Runs one frame of the app at the driver's rate; throws on a logged fault.
        std::function<void()> frame;
        /// A real tap on the named object; false when it cannot be tapped now.
        std::function<bool(std::string_view name)> tap;
        int fps = 60;
        /// Physics steps the app has run; without it the autopilot decides every frame.
        std::function<long long()> steps;
    };
    struct Result {
        double seconds = 0;
        int crashes = 0;
        int plans = 0;
        /// In a race: the balloons taken, and the least time any of them was left in its first band
        /// (negative when one came later).
        int balloons = 0;
        double firstBandLeft = 0;
    };

    Autopilot(Hooks hooks, AutopilotHints hints);
    ~Autopilot();

    /// Plays until the level ends (the run finished), or until `stop` holds when one is given, with the
    /// fingers lifted; throws std::runtime_error when neither comes within `limit` seconds of game time.
    Result Fly(double limit, const std::function<bool()>& stop = {});

    /// Extra lines on standard error about goals and plans, for tuning a level's hints.
    bool trace = false;

private:
    enum class GoalKind { None, Via, Item, Robot, Balloon, Finish, Rest };
    struct Target {
        GoalKind kind = GoalKind::None;
        Vec2 at{0};                  // where to go
        Vec2 land{0};                // for a landing: the spot on the ground
        const void* what = nullptr;  // identity of the thing sought, to notice a change of goal
        bool landing = false;
    };

    void Steer(FlightControlled& pip);
    Target ChooseTarget(FlightControlled& pip);
    bool Plan(const FlightControlled& pip, const Target& target);
    void HandleCrash();
    void WaitFrames(double seconds);
    void Release();
    void Press(Thrust thrust, const FlightControlled& pip);
    std::optional<Vec2> GroundBelow(Vec2 from, float reach) const;
    /// Where to rest for a robot to count the pip as landed by `talk`; none within `reach`.
    std::optional<Vec2> LandingBy(Vec2 talk, float reach) const;
    void Trace(const std::string& line) const;
    /// Notes each race balloon as it is taken: how much of its first band was left.
    void WatchBalloons();

    Hooks _hooks;
    AutopilotHints _hints;
    NavGrid _grid;
    FlightModel _model;
    PipSteering _steering;
    FlightRoute _route;
    float _along = 0;
    Target _target;
    size_t _viaDone = 0;
    Ref<const FlightControlled> _gridFor;  // the pip the grid was read for (a new pip reads it afresh)
    /// Whether the fingers are due a new choice (see DecisionClock); sets _now when they are.
    bool DecisionDue();

    double _clock = 0;         // seconds of frames run by this command
    double _now = 0;           // seconds of physics steps flown by this command, at the last decision
    long long _firstStep = 0;  // the app's physics steps when the command began
    DecisionClock _decisions;
    double _goalSince = 0;     // when the current goal was chosen
    double _progressAt = 0;    // when the pip last came nearer its goal
    float _bestDistance = 0;   // the nearest it has come to the goal
    double _landedSince = -1;  // when it last came to rest at a landing spot
    int _replans = 0;
    Thrust _nudge = Thrust::None;  // a push that shakes a stalled pip loose, until _nudgeUntil
    double _nudgeUntil = -1;
    bool _resting = false;
    Ref<Balloon_QuestItem> _watched;  // the live race balloon, until it is taken or its level is left
    Result _result;

    // Fingers: one moves between the sides, a second joins it for a push on both.
    bool _primaryDown = false, _secondaryDown = false;
    int _unfelt = 0;   // frames the pip has not felt the fingers down
    size_t _spot = 0;  // which of the places for fingers is in use
    Vec2 _primaryAt{0}, _secondaryAt{0};
};
