#pragma once
// The driver's commands over a running app: what quiverdale-drive runs from a script, and what the
// frame benchmark reuses to play the game.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/App.h"
#include "platform/Input.h"

class Window;

/// A failed command: the driver stops with its line.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A script line's words; double quotes keep spaces inside one word.
std::vector<std::string> Words(const std::string& line);
/// Equal as text, or as numbers to a relative 1e-4.
bool SameValue(const std::string& actual, const std::string& expected);

class Driver {
public:
    using Kept = std::map<std::string, std::string>;

    Driver(App& app, ManualClock& clock, Window* window, int fps, std::filesystem::path scriptDir, Kept& kept)
        : _app(app),
          _clock(clock),
          _window(window),
          _fps(fps),
          _scriptDir(std::move(scriptDir)),
          _kept(kept) {
        CountSteps();
    }

    /// One frame of 1/fps seconds of game time, undrawn unless `runFrame` draws it; fails on a logged
    /// fault.
    void Frame();
    void Run(double seconds);
    /// Moves the script's time on by `seconds` and runs the frames that keep the game's clock with it,
    /// to the nearest frame; after an `input` command at least one.
    void Follow(double seconds, bool input);
    void CheckFaults();
    Vec2 Pixel(const std::string& x, const std::string& y) const;
    void Finger(InputEvent::Kind kind, int finger, Vec2 at);
    void Tap(Vec2 at);
    /// A script's tap: the finger down for `kInputTime` and up for as long, on the script's time.
    void TapOnTime(Vec2 at);
    void Shot(const std::string& file);
    /// The open scenes and the UI's state: what the player sees as "the screen".
    static std::string ScreenNow();
    /// `monkey S [STILL]`: S seconds of random taps, drags and holds, aimed at pressable things half
    /// the time. It prints the longest stretch in which the screen stayed the same with nothing
    /// pressable on it, and fails when that stretch outlasts STILL seconds (default 20; 0 watches
    /// without failing, for screens whose way on is the flight itself): a screen without a way out.
    void Monkey(double seconds, double stillLimit);
    /// Starts level `number` (its asset's `Level`) with a quest kind as the map's play and race buttons
    /// do, whether the map shows it open or not.
    /// `level N|NAME pickup|timetrial`: N is the level's number, NAME its data's `Name`, which stays
    /// the same when levels are put in before it.
    void StartLevel(const std::string& which, const std::string& kind);
    /// `fly [HINTS] [until T.F VALUE]`.
    void Fly(const std::vector<std::string>& w);
    /// A value named by the words from `first` on: `T.F`, or `call T.Action ARG...` for its result.
    std::string Value(const std::vector<std::string>& w, size_t first);
    /// Runs one script line, split into words.
    void Command(const std::vector<std::string>& w);
    void TimedCommand(const std::vector<std::string>& w);

    /// When set, runs the app's frame in place of the plain undrawn one (a benchmark draws and times
    /// it); the clock has already moved on.
    std::function<void()> runFrame;

private:
    /// Counts the app's physics steps into `_steps`, for the autopilot to keep its time by.
    void CountSteps();
    static constexpr int kDriverFinger = 9;
    /// Seconds of the script's time a finger or key command takes (a frame at 60 frames a second):
    /// scripts written at one frame rate keep their timing at another.
    static constexpr double kInputTime = 1.0 / 60;
    static constexpr double kFlyLimit = 600;   // seconds of game time one `fly` may take
    static constexpr double kStillLimit = 20;  // seconds `monkey` may see a screen with nothing to press
    App& _app;
    ManualClock& _clock;
    Window* _window;
    int _fps;
    std::filesystem::path _scriptDir;
    int _faultsSeen = 0;
    double _time = 0;  // seconds of game time the driver's frames have run
    double _due = 0;   // where the script's time stands: waits and input commands move it on
    Kept& _kept;       // values `keep` took; they outlast a relaunch
    std::shared_ptr<long long> _steps = std::make_shared<long long>(0);  // physics steps run
    std::vector<std::pair<std::string, long long>> _marked;              // counts kept by `stats mark`
};
