/*
 * Runs script commands against the app by moving a manual clock, queueing input and running
 * frames. Command passes the words to TimedCommand, which does the work itself or calls Monkey,
 * StartLevel, Fly or Shot. Two times are kept: _time, the game time that frames have really run,
 * and _due, where the script stands; Follow runs frames until the first catches up with the
 * second, and Command levels them after commands that wait on the game. Input is queued first and
 * takes effect in a later frame. Errors found here are thrown as Failure, and each frame ends with
 * a check for newly logged faults.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "drive/Autopilot.h"
#include "platform/Binding.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/PixelImage.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/core/UI_Manager.h"
#include "ui/map/UI_LevelMap.h"

namespace fs = std::filesystem;

// Splits on whitespace, with std::quoted taking a quoted stretch as one word: `tap "Play Button"`
// gives two words, and `""` gives an empty one.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> std::quoted(w)) out.push_back(w);
    return out;
}

bool SameValue(const std::string& actual, const std::string& expected) {
    if (actual == expected) return true;
    char* end1 = nullptr;
    char* end2 = nullptr;
    double a = std::strtod(actual.c_str(), &end1);
    double b = std::strtod(expected.c_str(), &end2);
    // strtod stops at once on empty text, with its end pointer on the terminating zero, so without
    // the two emptiness tests an empty value would equal "0".
    if (end1 && *end1 == 0 && end2 && *end2 == 0 && !actual.empty() && !expected.empty())
        return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b));
    return false;
}

namespace {
// Adds one to a shared count at each physics step. The app owns this object while the driver and
// the autopilot's hook read the count, so shared ownership keeps it alive whichever of them goes
// first.
class StepCounter : public AppSystem {
public:
    explicit StepCounter(std::shared_ptr<long long> steps) : _steps(std::move(steps)) {}
    void PhysicsStep() override { ++*_steps; }

private:
    std::shared_ptr<long long> _steps;
};
}  // namespace

void Driver::CountSteps() { _app.AddSystem(std::make_unique<StepCounter>(_steps)); }

void Driver::Frame() {
    // The clock moves before the app's frame, so that the frame sees the new time; _time takes the
    // same amount to stay level with it.
    _clock.Advance(1.0 / _fps);
    _time += 1.0 / _fps;
    if (runFrame) {
        runFrame();
    } else {
        _app.drawEnabled = false;
        _app.Frame();
    }
    CheckFaults();
}

void Driver::Run(double seconds) {
    // Rounds to the nearest frame but runs at least one: at 60 frames a second, 0.51 s is 31
    // frames and 0 s is still 1.
    int frames = std::max(1, static_cast<int>(std::lround(seconds * _fps)));
    for (int i = 0; i < frames && !_app.QuitRequested(); ++i) Frame();
}

void Driver::Follow(double seconds, bool input) {
    // The frame that starts nearest a moment of the script's time is the one that sees it, so that
    // nothing is lost or gained from one command to the next whatever the frame rate. An input command
    // always has a frame of its own, so that the game sees each event; a wait runs one frame even for
    // no time, unless earlier frames have run ahead of the script.
    const double half = 0.5 / _fps - 1e-9;
    const bool one = input || _time <= _due + half;
    _due += seconds;
    // At 30 frames a second a tap's two input commands move _due to 0.033 but run two frames, so
    // _time is 0.067. A following wait of 0.1 s puts _due at 0.133 and runs only two frames, not
    // three, which brings both times together again.
    for (int n = 0; (_time + half < _due || (one && n == 0)) && !_app.QuitRequested(); ++n) Frame();
}

void Driver::CheckFaults() {
    if (Log::FaultCount() > _faultsSeen) {
        // The count is stored before the throw, so a caller that catches the Failure and goes on
        // does not meet the same fault at its next frame.
        _faultsSeen = Log::FaultCount();
        throw Failure("fault logged: " + Log::FirstFault());
    }
}

// Takes fractions of the screen, not pixels: 0.5 0.25 on a 1600x900 screen is 800, 225. Scripts
// therefore hold at any window size.
Vec2 Driver::Pixel(const std::string& x, const std::string& y) const {
    return {std::stof(x) * Screen::width, std::stof(y) * Screen::height};
}

void Driver::Finger(InputEvent::Kind kind, int finger, Vec2 at) {
    InputEvent e{kind};
    e.finger = finger;
    e.position = at;
    Input::Queue(e);
}

// Gives the press and the release a frame each, so the game sees both. It does not move _due;
// during a `fly`, which taps this way, Command sets that right afterwards.
void Driver::Tap(Vec2 at) {
    Finger(InputEvent::Kind::FingerDown, kDriverFinger, at);
    Frame();
    Finger(InputEvent::Kind::FingerUp, kDriverFinger, at);
    Frame();
}

void Driver::TapOnTime(Vec2 at) {
    Finger(InputEvent::Kind::FingerDown, kDriverFinger, at);
    Follow(kInputTime, true);
    Finger(InputEvent::Kind::FingerUp, kDriverFinger, at);
    Follow(kInputTime, true);
}

void Driver::Shot(const std::string& file) {
    if (!_window) throw Failure("no picture without GL ES: the driver found no offscreen display");
    // Steps the clock here instead of calling Frame, because this frame must be drawn by the app
    // itself even when runFrame is set. Drawing is switched off again before CheckFaults, which
    // may throw.
    _clock.Advance(1.0 / _fps);
    _time += 1.0 / _fps;
    _app.drawEnabled = true;
    _app.Frame();
    _app.drawEnabled = false;
    CheckFaults();
    PixelImage picture;
    picture.pixels = _window->ReadPixels(picture.width, picture.height);
    if (!picture.SavePng(file)) throw Failure("could not write " + file);
    std::cout << "shot " << file << " " << picture.width << "x" << picture.height << "\n";
}

std::string Driver::ScreenNow() {
    std::string screen = Binding::Get("App.scenes");
    if (UI_Manager* ui = UI_Manager::Instance()) screen += std::string(" ") + EnumName(ui->currentState);
    return screen;
}

void Driver::Monkey(double seconds, double stillLimit) {
    int frames = static_cast<int>(seconds * _fps);
    // Frames until the finger lifts, or -1 while no finger is down.
    int held = -1;
    Vec2 at{0};
    std::string screen = ScreenNow(), longestOn = screen;
    int stillSince = 0, longest = 0;  // frames
    int i = 0;
    // Closes the stretch that ran up to `frame`. It must be called before `screen` is replaced,
    // since the longest stretch is reported under the screen it happened on.
    auto endStill = [&](int frame) {
        if (frame - stillSince > longest) {
            longest = frame - stillSince;
            longestOn = screen;
        }
    };
    for (; i < frames && !_app.QuitRequested(); ++i) {
        std::vector<Vec2> buttons = Binding::Pressables();
        std::string now = ScreenNow();
        // A new screen or anything pressable ends the stretch, and the next can begin at the
        // following frame. With buttons at frames 10 and 41 and none between, stillSince is 11 and
        // the stretch is 30 frames.
        if (now != screen || !buttons.empty()) {
            endStill(i);
            screen = std::move(now);
            stillSince = i + 1;
        } else if (stillLimit > 0 && i - stillSince > stillLimit * _fps) {
            throw Failure(fmt::format(
                "monkey: no way out of '{}': nothing to press for {:.1f} s, after {:.1f} s", screen,
                static_cast<double>(i - stillSince) / _fps, static_cast<double>(i) / _fps));
        }
        // With no finger down, about one frame in seven starts a press. One press in five may be a
        // long hold of up to about 90 frames; the others last a few frames.
        if (held < 0 && Random::Value() < 0.15f) {
            if (!buttons.empty() && Random::Value() < 0.5f)
                at = buttons[static_cast<size_t>(Random::Range(0, static_cast<int>(buttons.size())))];
            else
                at = {Random::Range(0.0f, 1.0f) * Screen::width, Random::Range(0.0f, 1.0f) * Screen::height};
            Finger(InputEvent::Kind::FingerDown, kDriverFinger, at);
            held = Random::Range(1, Random::Value() < 0.2f ? 90 : 8);
        } else if (held > 0) {
            if (Random::Value() < 0.3f) {
                at += Vec2(Random::Range(-40.0f, 40.0f), Random::Range(-40.0f, 40.0f));
                Finger(InputEvent::Kind::FingerMove, kDriverFinger, at);
            }
            // The countdown starts in the frame after the press, so even a hold of 1 leaves the
            // finger down for one whole frame.
            if (--held == 0) {
                Finger(InputEvent::Kind::FingerUp, kDriverFinger, at);
                held = -1;
            }
        }
        try {
            Frame();
        } catch (const Failure& e) {
            // Adds the screen and the time to the fault, as the random presses that led there are
            // not printed.
            throw Failure(
                fmt::format("{}, on {} after {:.1f} s", e.what(), screen, static_cast<double>(i) / _fps));
        }
    }
    // The last stretch has had no change to close it, so it is counted here.
    endStill(i);
    // Lifts a finger still held, with a frame to deliver it, so the next command does not start
    // with it down.
    if (held >= 0) {
        Finger(InputEvent::Kind::FingerUp, kDriverFinger, at);
        Frame();
    }
    std::cout << fmt::format("monkey {:.1f} s{}, longest with nothing to press {:.1f} s on {}\n",
                             static_cast<double>(i) / _fps, _app.QuitRequested() ? " (quit)" : "",
                             static_cast<double>(longest) / _fps, longestOn);
}

// Each check comes before the quest and level are set, so a refused command leaves the player's
// choice as it was.
void Driver::StartLevel(const std::string& which, const std::string& kind) {
    QuestType type = kind == "pickup"      ? QuestType::Pickup
                     : kind == "timetrial" ? QuestType::TimeTrial
                                           : QuestType::None;
    if (type == QuestType::None) throw Failure("level: the quest is pickup or timetrial, not " + kind);
    UI_LevelMap* map = FindAnyOfType<UI_LevelMap>(true);
    if (!map) throw Failure("level: no level map in the open scenes");
    // Digits alone are read as a level number, so a level whose name is all digits cannot be
    // reached by that name.
    const bool byNumber = !which.empty() && std::all_of(which.begin(), which.end(),
                                                        [](unsigned char ch) { return std::isdigit(ch); });
    LevelData* level = nullptr;
    if (byNumber) {
        level = map->GetLevelDataFromLevel(std::stoi(which));
    } else {
        for (LevelData* d : map->levelDatas) {
            if (!d || d->Name != which) continue;
            // Two levels of one name are an error; taking the first would make the script depend
            // on the order of the map's list.
            if (level) throw Failure("level: the map has two levels named " + which);
            level = d;
        }
    }
    if (!level) throw Failure("level: the map has no level " + which);
    if (!Scenes::Exists(level->SceneName))
        throw Failure("level: " + level->SceneName + " is not in this build");
    UI_Manager* ui = UI_Manager::Instance();
    if (!ui) throw Failure("level: no UI manager");
    // The map's buttons are there only in the hub and on the map itself.
    UIState on = ui->currentState;
    if (on != UIState::CharacterSelect && on != UIState::LevelSelect && on != UIState::LevelHighlight)
        throw Failure("level: start levels from the hub or the map, not from " + std::string(EnumName(on)));
    // SetPlayLevel is given no arguments, so the quest and the level are put in place before it is
    // called.
    PersistantData::QuestTypeToPlay = type;
    PersistantData::LevelDataToPlay = level;
    ui->SetPlayLevel();
    if (map->corePanel && map->Object().ActiveInHierarchy()) map->corePanel->Close();
    Frame();
}

void Driver::Fly(const std::vector<std::string>& w) {
    AutopilotHints hints;
    size_t at = 1;
    // The first word is a hints file unless it is `until`; a relative path is taken from the
    // script's directory, not the working one.
    if (at < w.size() && w[at] != "until") {
        fs::path file = w[at++];
        if (file.is_relative()) file = _scriptDir / file;
        hints = AutopilotHints::Read(file.string());
    }
    std::function<bool()> stop;
    if (at < w.size()) {
        // Exactly two words must follow `until`: in `fly a.txt until T.F 3`, `at` is 2 and the
        // size must be 5.
        if (w[at] != "until" || w.size() != at + 3) throw Failure("fly: expected 'until T.F VALUE'");
        std::string path = w[at + 1], value = w[at + 2];
        try {
            Binding::Get(path);  // a field that does not exist fails now, not after the flight
        } catch (const Binding::PathError&) {
            throw;
        } catch (const std::exception&) {
        }
        stop = [path, value] {
            try {
                // A value that cannot be read now counts as not reached, so the flight goes on.
                return SameValue(Binding::Get(path), value);
            } catch (const std::exception&) {
                return false;
            }
        };
    }
    Autopilot::Hooks hooks;
    hooks.frame = [this] { Frame(); };
    hooks.tap = [this](std::string_view name) {
        std::string why;
        auto at = Binding::LocateTap(name, why);
        if (!at) return false;
        Tap(*at);
        return true;
    };
    hooks.fps = _fps;
    // Captures the shared count itself, not the driver, and reads it afresh at each call.
    hooks.steps = [steps = _steps] { return *steps; };
    Autopilot pilot(hooks, hints);
    pilot.trace = std::getenv("QD_FLY_TRACE") != nullptr;
    // Failure is itself a runtime_error, so a fault thrown by Frame during the flight also passes
    // through here and keeps its text.
    try {
        auto r = pilot.Fly(kFlyLimit, stop);
        std::cout << "fly " << std::lround(r.seconds * 10) / 10.0 << " s, " << r.crashes << " crashes, "
                  << r.plans << " plans";
        if (r.balloons > 0)
            std::cout << fmt::format(", {} balloons, the closest {:.3f} s inside its first band", r.balloons,
                                     r.firstBandLeft);
        std::cout << "\n";
    } catch (const std::runtime_error& e) {
        throw Failure(e.what());
    }
}

// For `keep N call T.Action 5`, `first` is 2, the action is word 3 and its arguments start at word
// 4; with no arguments the range is empty.
std::string Driver::Value(const std::vector<std::string>& w, size_t first) {
    if (first >= w.size()) throw Failure("'" + w[0] + "' needs a value: T.F or call T.Action ARG...");
    if (w[first] != "call") return Binding::Get(w[first]);
    if (first + 1 >= w.size()) throw Failure("'" + w[0] + " call' needs an action");
    return Binding::Call(w[first + 1], std::vector<std::string>(w.begin() + first + 2, w.end()));
}

void Driver::Command(const std::vector<std::string>& w) {
    const double before = _time;
    TimedCommand(w);
    // Commands that wait on the game (until, fly, monkey ...) leave the script's time where they end.
    const std::string& c = w[0];
    bool timed = c == "wait" || c == "tap" || c == "down" || c == "move" || c == "up" || c == "key";
    // A command that ran no frames, such as `get`, leaves _due alone; resetting it there would
    // drop the part of a frame that Follow carries from one wait to the next.
    if (!timed && _time != before) _due = _time;
}

void Driver::TimedCommand(const std::vector<std::string>& w) {
    const std::string& c = w[0];
    auto need = [&](size_t n) {
        if (w.size() < n + 1) throw Failure("'" + c + "' needs " + std::to_string(n) + " argument(s)");
    };
    if (c == "wait") {
        need(1);
        Follow(std::stod(w[1]), false);
    } else if (c == "get") {
        need(1);
        std::cout << w[1] << " " << Binding::Get(w[1]) << "\n";
    } else if (c == "expect") {
        need(2);
        std::string v = Binding::Get(w[1]);
        if (!SameValue(v, w[2])) throw Failure(w[1] + " is " + v + ", expected " + w[2]);
    } else if (c == "until") {
        need(3);
        double limit = std::stod(w[3]);
        int frames = static_cast<int>(limit * _fps);
        // The value is read before any frame runs, so one that already holds costs no time. A
        // limit of 2 s at 60 frames a second allows 120 frames and 121 reads.
        for (int i = 0;; ++i) {
            std::string v;
            try {
                v = Binding::Get(w[1]);
            } catch (const Binding::PathError&) {
                throw;  // no waiting brings a field that does not exist
            } catch (const std::exception&) {
                v = "(none)";
            }
            if (SameValue(v, w[2])) break;
            if (i >= frames) throw Failure(w[1] + " is " + v + " after " + w[3] + " s, expected " + w[2]);
            Frame();
        }
    } else if (c == "set") {
        need(2);
        std::string rest;
        // Joins the remaining words with single spaces, so `set T.F 1 2 3` needs no quotes.
        for (size_t i = 2; i < w.size(); ++i) rest += (i > 2 ? " " : "") + w[i];
        Binding::Set(w[1], rest);
    } else if (c == "call") {
        need(1);
        std::string r = Binding::Call(w[1], std::vector<std::string>(w.begin() + 2, w.end()));
        if (!r.empty()) std::cout << w[1] << " " << r << "\n";
        // No frame runs here, so without this check a fault raised by the call would be blamed on
        // a later command.
        CheckFaults();
    } else if (c == "tap") {
        need(1);
        // Two words are a position and one is a name, so a name with a space in it must be quoted.
        if (w.size() >= 3) {
            TapOnTime(Pixel(w[1], w[2]));
        } else {
            std::string why;
            auto at = Binding::LocateTap(w[1], why);
            if (!at) throw Failure(why);
            TapOnTime(*at);
        }
    } else if (c == "down" || c == "move") {
        need(3);
        // Script fingers start at 10 to stay clear of kDriverFinger, which is 9: finger 0 is sent
        // as 10.
        Finger(c == "down" ? InputEvent::Kind::FingerDown : InputEvent::Kind::FingerMove,
               10 + std::stoi(w[1]), Pixel(w[2], w[3]));
        Follow(kInputTime, true);
    } else if (c == "up") {
        need(1);
        InputEvent e{InputEvent::Kind::FingerUp};
        e.finger = 10 + std::stoi(w[1]);
        // Releases the finger where its touch now is, so that lifting it does not also move it;
        // the pointer's position serves when no such touch is found.
        e.position = Input::PointerPosition();
        for (const Touch& t : Input::AllTouches())
            if (t.fingerId == e.finger) e.position = t.position;
        Input::Queue(e);
        Follow(kInputTime, true);
    } else if (c == "key") {
        need(2);
        Key k = Input::KeyFromName(w[1]);
        if (k == Key::None) throw Failure("unknown key " + w[1]);
        InputEvent e{w[2] == "down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp};
        e.key = k;
        Input::Queue(e);
        Follow(kInputTime, true);
    } else if (c == "monkey") {
        need(1);
        Monkey(std::stod(w[1]), w.size() > 2 ? std::stod(w[2]) : kStillLimit);
    } else if (c == "shot") {
        need(1);
        Shot(w[1]);
    } else if (c == "keep") {
        need(2);
        _kept[w[1]] = Value(w, 2);
    } else if (c == "same" || c == "changed") {
        need(2);
        auto kept = _kept.find(w[1]);
        if (kept == _kept.end()) throw Failure("nothing kept as " + w[1]);
        std::string v = Value(w, 2);
        // One test serves both: `same` fails when the values differ and `changed` when they match.
        // A change within SameValue's tolerance counts as none.
        if (SameValue(v, kept->second) != (c == "same"))
            throw Failure(w[1] + " was " + kept->second + ", now " + v);
    } else if (c == "level") {
        need(2);
        StartLevel(w[1], w[2]);
    } else if (c == "fly") {
        Fly(w);
    } else if (c == "stats") {
        // `stats mark` keeps the counts; `stats nomore` then fails when objects, routines or tweens
        // have grown past them, as a leak over many restarts would make them.
        const auto stats = Binding::Stats();
        for (auto& [name, value] : stats) std::cout << name << " " << value << "\n";
        // Replaces the whole earlier mark, so `nomore` compares with the latest one.
        if (w.size() > 1 && w[1] == "mark") _marked = stats;
        if (w.size() > 1 && w[1] == "nomore")
            for (auto& [name, value] : stats)
                for (auto& [kept, was] : _marked)
                    if (name == kept && (name == "objects" || name == "routines" || name == "tweens") &&
                        value > was)
                        throw Failure(fmt::format("{} {} is more than the {} marked", name, value, was));
    } else {
        throw Failure("unknown command '" + c + "'");
    }
}
