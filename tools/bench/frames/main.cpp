// quiverdale-frames: the whole game's frames at a real screen size, drawn every frame by the real GL
// driver (software GL here). It sits in the hub, then starts a level and lets the autopilot fly it
// for a fixed stretch, and prints for each stretch the frame work time (p50, p99, max), our own CPU
// time, the draw calls, and the heap allocations of steady flight; then every frame over 50 ms with
// what it did. The game's clock moves 1/fps a frame, so every run plays the same frames; only the
// time they take is measured. With --save-every a flower is banked every so often in flight, and the
// save's flush is timed on its own. Each stretch also gives the highest resident size sampled after
// its frames, and when in the stretch it came: what a phone's memory killer would see.
//
// Work time is the wall time of the app's frame, presenting it and waiting until GL has drawn it
// (glFinish). Our own CPU time is this thread's CPU time over the same span less the part of it spent
// inside the GL driver's calls (DrawTotals::driverSeconds: uploads, draws, clears, presenting,
// waiting); the driver's own worker threads are not on this thread and never counted as ours.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "AllocationCounter.h"
#include "ResidentSize.h"
#include "app/GameTypes.h"
#include "core/data/LevelData.h"
#include "drive/Autopilot.h"
#include "drive/Driver.h"
#include "drive/TutorialDoneSave.h"
#include "platform/App.h"
#include "platform/Binding.h"
#include "platform/DrawTotals.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "ui/map/UI_LevelMap.h"

namespace fs = std::filesystem;

namespace {
constexpr double kSlowMs = 50;    // a frame over this is listed with what it did
constexpr double kBudgetMs = 22;  // the work one frame may take at 45 frames a second
constexpr double kSettleS = 2;    // seconds after the launch before flight counts as steady

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Sample {
    double at = 0;  // seconds of game time into its stretch
    double workMs = 0, ownMs = 0, driverMs = 0;
    double allCpuMs = 0;     // every thread's CPU: the driver's rasterising threads too
    double fill = 0;         // screens of pixels covered, with --fill
    double residentMiB = 0;  // after the frame
    long long draws = 0, uploads = 0, programs = 0;
    uint64_t allocations = 0;  // on the game's thread
    bool steady = false;       // in flight, settled, no scene coming or going
    std::string did;           // what else happened: a scene opened, a save written ...
};

struct Stretch {
    std::string name;
    std::vector<Sample> frames;
    std::map<std::string, double> fillBy;  // pixels over the stretch, by object path
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

/// The newest write time in the save folder, to notice a frame that wrote a save.
fs::file_time_type NewestSave() {
    // The file clock's zero lies after every real time, so the search starts from its minimum.
    fs::file_time_type newest = fs::file_time_type::min();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(SaveStore::Folder(), ec))
        if (e.is_regular_file(ec)) newest = std::max(newest, e.last_write_time(ec));
    return newest;
}

/// "OBJECT:OFFSET" as function names and source files by addr2line, innermost first: the functions
/// inlined at that address, then the one they were inlined into. As given when it finds none.
std::vector<std::string> Symbols(const std::string& word) {
    size_t colon = word.rfind(':');
    if (colon == std::string::npos) return {word};
    std::string object = word.substr(0, colon), offset = word.substr(colon + 1);
    std::vector<std::string> out;
    std::string command = "addr2line -C -f -i -e '" + object + "' " + offset + " 2>/dev/null";
    if (FILE* p = popen(command.c_str(), "r")) {
        char name[1024] = {}, place[1024] = {};
        while (std::fgets(name, sizeof name, p) && std::fgets(place, sizeof place, p) && name[0] != '?') {
            std::string n = name, at = place;
            n.erase(n.find_last_not_of('\n') + 1);
            at.erase(at.find_last_not_of('\n') + 1);
            if (n.size() > 110) n = n.substr(0, 107) + "...";
            out.push_back(n + " (" + fs::path(at).filename().string() + ")");
        }
        pclose(p);
    }
    if (out.empty()) out.push_back(fs::path(object).filename().string() + " +" + offset);
    return out;
}

std::string Get(const std::string& path) {
    try {
        return Binding::Get(path);
    } catch (const std::exception&) {
        return "";
    }
}

class FrameBench {
public:
    FrameBench(Window& window, int fps, bool fill, bool trace)
        : _window(window), _fps(fps), _fill(fill), _trace(trace) {}

    void Begin(std::string name) {
        _stretches.push_back({std::move(name), {}});
        _stretchStart = -1;
    }
    void NoteSaveFlush(double ms) { _saveFlushes.push_back(ms); }
    /// The steady part of a flight starts this many frames from now.
    void SteadyAfter(int frames) { _steadyFrom = _frameCount + frames; }
    void NotSteady() { _steadyFrom = -1; }
    size_t StretchFrames() const { return _stretches.empty() ? 0 : _stretches.back().frames.size(); }

    /// One frame drawn, presented and waited for, measured.
    void Frame(App& app) {
        std::string scenesBefore = Get("App.scenes");
        DrawTotals::Reset();
        DrawTotals::timeDriver = true;
        DrawTotals::measureFill = _fill;
        _fillBy.clear();
        DrawTotals::fillBy = _fill ? &_fillBy : nullptr;
        const bool tracing = _trace && _steadyFrom >= 0 && _frameCount >= _steadyFrom;
        if (tracing) AllocationCounter::Trace(true);
        uint64_t allocations = AllocationCounter::ThisThread();
        double allCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        double cpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        auto wall = std::chrono::steady_clock::now();
        app.drawEnabled = true;
        app.Frame();
        _window.Present();
        _window.Finish();
        auto wallEnd = std::chrono::steady_clock::now();
        double cpuEnd = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        double allCpuEnd = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        uint64_t allocationsEnd = AllocationCounter::ThisThread();
        if (tracing) AllocationCounter::Trace(false);
        DrawTotals::timeDriver = false;
        DrawTotals::measureFill = false;
        DrawTotals::fillBy = nullptr;

        Sample s;
        s.workMs = std::chrono::duration<double, std::milli>(wallEnd - wall).count();
        s.driverMs = DrawTotals::driverSeconds * 1000;
        s.ownMs = (cpuEnd - cpu) * 1000 - s.driverMs;
        s.allCpuMs = (allCpuEnd - allCpu) * 1000;
        s.fill = DrawTotals::fillPixels / (double(Screen::width) * Screen::height);
        s.draws = DrawTotals::drawCalls;
        s.uploads = DrawTotals::textureUploads;
        s.programs = DrawTotals::programsBuilt;
        s.allocations = allocationsEnd - allocations;
        s.residentMiB = ResidentMiB();
        std::string scenes = Get("App.scenes");
        if (scenes != scenesBefore) s.did += " scenes now " + scenes + ";";
        if (auto saved = NewestSave(); saved != _newestSave) {
            _newestSave = saved;
            s.did += " save written;";
        }
        if (s.uploads) s.did += fmt::format(" {} texture uploads;", s.uploads);
        if (s.programs) s.did += fmt::format(" {} shader programs;", s.programs);
        s.steady = _steadyFrom >= 0 && _frameCount >= _steadyFrom && scenes == scenesBefore &&
                   Get("GameManager.gameState") == "Flight";
        if (tracing) {
            std::vector<std::string> stacks = AllocationCounter::Traces();
            if (s.steady)
                for (std::string& stack : stacks) {
                    if (!_stacks[stack]++)
                        _stackFirstSeen[stack] = {
                            _stretches.empty() ? "" : _stretches.back().name,
                            double(_stretchStart < 0 ? 0 : _frameCount - _stretchStart) / _fps};
                }
        }
        if (_stretchStart < 0) _stretchStart = _frameCount;
        s.at = double(_frameCount - _stretchStart) / _fps;
        ++_frameCount;
        if (_stretches.empty()) return;
        _stretches.back().frames.push_back(std::move(s));
        for (auto& [who, pixels] : _fillBy) _stretches.back().fillBy[who] += pixels;
    }

    void Report(std::ostream& out) const {
        out << fmt::format(
            "{:<26} {:>6} | {:>6} {:>6} {:>6} {:>5} {:>5} | {:>5} {:>5} {:>5} | {:>6} {:>6} | {:>5} {:>5} | "
            "{:>6} {:>6} {:>6}{}\n",
            "stretch", "frames", "work50", "work99", "max", ">22", ">50", "own50", "own99", "own_mx", "drv50",
            "all50", "drw50", "drwmx", "steady", "alloc", "allocf", _fill ? " |   fill50" : "");
        for (const Stretch& st : _stretches) {
            std::vector<double> work, own, driver, all, draws, fill;
            int over22 = 0, over50 = 0, steady = 0, allocatingFrames = 0;
            uint64_t allocations = 0;
            for (const Sample& s : st.frames) {
                work.push_back(s.workMs);
                own.push_back(s.ownMs);
                driver.push_back(s.driverMs);
                all.push_back(s.allCpuMs);
                fill.push_back(s.fill);
                draws.push_back(double(s.draws));
                over22 += s.workMs > kBudgetMs;
                over50 += s.workMs > kSlowMs;
                if (s.steady) {
                    ++steady;
                    allocations += s.allocations;
                    allocatingFrames += s.allocations > 0;
                }
            }
            double drawMax = draws.empty() ? 0 : *std::max_element(draws.begin(), draws.end());
            out << fmt::format(
                "{:<26} {:>6} | {:>6.2f} {:>6.2f} {:>6.1f} {:>5} {:>5} | {:>5.2f} {:>5.2f} {:>5.1f} | "
                "{:>6.2f} {:>6.1f} | "
                "{:>5.0f} {:>5.0f} | {:>6} {:>6} {:>6}{}\n",
                st.name, st.frames.size(), Percentile(work, 0.5), Percentile(work, 0.99), Percentile(work, 1),
                over22, over50, Percentile(own, 0.5), Percentile(own, 0.99), Percentile(own, 1),
                Percentile(driver, 0.5), Percentile(all, 0.5), Percentile(draws, 0.5), drawMax, steady,
                allocations, allocatingFrames,
                _fill ? fmt::format(" | {:>8.2f}", Percentile(fill, 0.5)) : "");
        }
        out << "(milliseconds; work: frame + present + glFinish, wall; own: this thread's CPU less the GL "
               "driver's calls;\n drv: the driver's calls on this thread; all: every thread's CPU; drw: draw "
               "calls; "
               "steady: settled "
               "flight frames,\n alloc: heap allocations in them on the game's thread, allocf: frames that "
               "allocated;\n fill: screens of pixels covered a frame)\n";
        for (const Stretch& st : _stretches) {
            if (st.frames.empty()) continue;
            auto high = std::max_element(
                st.frames.begin(), st.frames.end(),
                [](const Sample& a, const Sample& b) { return a.residentMiB < b.residentMiB; });
            out << fmt::format(
                "resident: {}: highest {:.0f} MiB at {:.2f} s; {:.0f} at its start, {:.0f} at its end\n",
                st.name, high->residentMiB, high->at, st.frames.front().residentMiB,
                st.frames.back().residentMiB);
        }
        if (!_saveFlushes.empty())
            out << fmt::format(
                "saves: {} forced in flight; their flush took p50 {:.2f} ms, max {:.2f} ms (wall)\n",
                _saveFlushes.size(), Percentile(_saveFlushes, 0.5), Percentile(_saveFlushes, 1));
        for (const Stretch& st : _stretches) {
            std::vector<double> work, own;
            for (const Sample& s : st.frames)
                if (s.did.find("save written") != std::string::npos) {
                    work.push_back(s.workMs);
                    own.push_back(s.ownMs);
                }
            if (!work.empty())
                out << fmt::format(
                    "saves: {}: {} frames wrote the save; work p50 {:.2f} max {:.1f}, own p50 {:.2f} "
                    "max {:.1f}\n",
                    st.name, work.size(), Percentile(work, 0.5), Percentile(work, 1), Percentile(own, 0.5),
                    Percentile(own, 1));
        }
        for (const Stretch& st : _stretches)
            for (const Sample& s : st.frames)
                if (s.workMs > kSlowMs)
                    out << fmt::format("slow: {} at {:.2f} s: {:.1f} ms (own {:.1f}, driver {:.1f});{}\n",
                                       st.name, s.at, s.workMs, s.ownMs, s.driverMs, s.did);
    }

    void WriteCsv(const std::string& file) const {
        std::ofstream out(file);
        out << "stretch,at,work_ms,own_ms,driver_ms,draws,uploads,programs,allocations,steady,resident_mib,"
               "did\n";
        for (const Stretch& st : _stretches)
            for (const Sample& s : st.frames)
                out << fmt::format("{},{:.3f},{:.3f},{:.3f},{:.3f},{},{},{},{},{},{:.1f},\"{}\"\n", st.name,
                                   s.at, s.workMs, s.ownMs, s.driverMs, s.draws, s.uploads, s.programs,
                                   s.allocations, s.steady ? 1 : 0, s.residentMiB, s.did);
    }

    /// What covers the most pixels in each stretch, a frame on average.
    void ReportFill(std::ostream& out, size_t most) const {
        for (const Stretch& st : _stretches) {
            if (st.frames.empty()) continue;
            std::vector<std::pair<double, std::string>> by;
            for (auto& [who, pixels] : st.fillBy) by.emplace_back(pixels, who);
            std::sort(by.rbegin(), by.rend());
            double screen = double(Screen::width) * Screen::height * double(st.frames.size());
            for (size_t i = 0; i < by.size() && i < most; ++i)
                out << fmt::format("fill: {}: {:.3f} screens {}\n", st.name, by[i].first / screen,
                                   by[i].second);
        }
    }

    /// Where the steady frames allocated: the commonest call stacks, innermost first, with how often
    /// each allocated and when it first did. A stack shows its first few frames in libraries (the GL
    /// driver, the YAML reader ...) and then this program's own, where the cause usually is; frames in
    /// the standard library are left out.
    void ReportAllocating(std::ostream& out, size_t most) const {
        std::vector<std::pair<int, std::string>> by;
        for (auto& [stack, count] : _stacks) by.emplace_back(count, stack);
        std::sort(by.rbegin(), by.rend());
        for (size_t i = 0; i < by.size() && i < most; ++i) {
            const auto& [stretch, at] = _stackFirstSeen.at(by[i].second);
            out << fmt::format("allocating {} times, first in {} at {:.2f} s:\n", by[i].first, stretch, at);
            std::istringstream words(by[i].second);
            std::string word;
            int library = 0, own = 0;
            while (words >> word && own < 8) {
                const bool ours = word.rfind("/proc/", 0) == 0;
                if (!ours && (own > 0 || library >= 3)) continue;
                for (const std::string& where : Symbols(word)) {
                    if (where.rfind("std::", 0) == 0 || where.rfind("void std::", 0) == 0 ||
                        where.rfind("__gnu_cxx::", 0) == 0 || own >= 8)
                        continue;
                    out << "    " << where << "\n";
                    ++(ours ? own : library);
                }
            }
        }
        if (by.size() > most) out << fmt::format("(and {} other stacks)\n", by.size() - most);
    }

private:
    Window& _window;
    int _fps;
    bool _fill, _trace;
    std::map<std::string, int> _stacks;  // allocating call stacks in steady frames, with --allocating
    std::map<std::string, std::pair<std::string, double>> _stackFirstSeen;  // stretch and time
    std::vector<std::pair<std::string, double>> _fillBy;
    std::vector<Stretch> _stretches;
    long long _frameCount = 0, _stretchStart = -1, _steadyFrom = -1;
    fs::file_time_type _newestSave = fs::file_time_type::min();
    std::vector<double> _saveFlushes;  // wall milliseconds of each forced save's flush
};

struct Run {
    AppOptions options;
    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<App> app;
    Driver::Kept kept;
    std::unique_ptr<Driver> driver;
};

/// A new app on a new save in which the tutorial is done, opened to the hub.
void Open(Run& run, Window& window, FrameBench& bench, int fps) {
    run.app = std::make_unique<App>(run.options);
    WriteTutorialDoneSave();
    run.driver = std::make_unique<Driver>(*run.app, *run.clock, &window, fps, fs::current_path(), run.kept);
    run.driver->runFrame = [&bench, &run] { bench.Frame(*run.app); };
    run.app->Start();
    run.driver->CheckFaults();
    run.driver->Command({"until", "Globals.gameState", "mainMenu", "3"});
    run.driver->Command({"until", "UI_Manager.currentState", "CharacterSelect", "4"});
}

void Close(Run& run) {
    run.app->Shutdown();
    run.driver->CheckFaults();
    run.driver.reset();
    run.app.reset();
}

/// The level's load, a stretch of flight by the autopilot, and the level's end when it comes within it.
void FlyLevel(Run& run, FrameBench& bench, const std::string& level, const std::string& quest, double seconds,
              int fps, double saveEvery) {
    Driver& d = *run.driver;
    bench.Begin("load " + level);
    d.Command({"level", level, quest});
    // Most levels launch the pip by themselves; some wait, ready, for the player's first press.
    for (int i = 0;; ++i) {
        std::string state = Get("GameManager.gameState");
        if (state == "Flight" || state == "Ready") break;
        if (i > 30 * fps) throw Failure(level + ": no flight after 30 s, the run is " + state);
        d.Frame();
    }
    bench.Begin("flight " + level);
    bench.SteadyAfter(int(kSettleS * fps));
    Autopilot::Hooks hooks;
    // With --save-every, a flower banked every so often, as a pickup banks it, and the save written.
    long long flown = 0;
    const long long saveFrames = saveEvery > 0 ? std::max<long long>(1, (long long)(saveEvery * fps)) : 0;
    hooks.frame = [&d, &flown, saveFrames, &bench] {
        if (saveFrames && ++flown % saveFrames == 0) {
            d.Command({"call", "SaveLoad.SaveAddedSoftCurrency", "1"});
            // The flush the frame's end would make, made here to time it alone: the save's share of its
            // frame, apart from the drawing around it on a busy machine.
            auto start = std::chrono::steady_clock::now();
            SaveStore::Flush();
            bench.NoteSaveFlush(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        d.Frame();
    };
    hooks.tap = [&d](std::string_view name) {
        std::string why;
        auto at = Binding::LocateTap(name, why);
        if (!at) return false;
        d.Tap(*at);
        return true;
    };
    hooks.fps = fps;
    Autopilot pilot(hooks, {});
    const size_t stretch = size_t(seconds * fps);
    bool ended = false;
    try {
        pilot.Fly(seconds + 60, [&] { return bench.StretchFrames() >= stretch; });
        ended = Get("GameManager.IsFinished") == "true";
    } catch (const Failure&) {
        throw;
    } catch (const std::runtime_error& e) {
        std::cerr << level << ": the autopilot stopped: " << e.what() << "\n";
    }
    bench.NotSteady();
    if (!ended && Get("GameManager.IsFinished") == "true") ended = true;
    if (ended) {
        bench.Begin("end " + level);
        d.Run(5);
    }
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Measures the game's frames with real drawing: the hub, a level's load and its flight.",
                 "quiverdale-frames");
    std::string size = "1280x720", quest = "pickup", csv;
    std::vector<std::string> levels;
    int fps = 60;
    double hubSeconds = 20, flySeconds = 60, saveEvery = 0;
    bool list = false, allocating = false, fill = false;
    uint64_t seed = 1;
    cli.add_option("--size", size, "Screen size, WxH");
    cli.add_option("--fps", fps, "Frames per second of game time")->check(CLI::Range(1, 1000));
    cli.add_option("--seed", seed, "Random seed");
    cli.add_option("--hub", hubSeconds, "Seconds of game time sat in the hub first (0: none)");
    cli.add_option("--level", levels,
                   "Levels to fly, by their data's Name; 'all' for every level on the map");
    cli.add_option("--quest", quest, "pickup or timetrial");
    cli.add_option("--fly", flySeconds, "Seconds of game time the autopilot flies each level");
    cli.add_option("--csv", csv, "Also write every frame to this file");
    cli.add_option("--save-every", saveEvery,
                   "Bank a flower (which writes the save) every so many seconds of flight (0: never)");
    cli.add_flag("--list", list, "Print the map's level names and stop");
    cli.add_flag("--allocating", allocating,
                 "List where steady flight allocates (call stacks, by addr2line)");
    cli.add_flag("--fill", fill,
                 "Also measure the pixels drawn and list what covers most (slows the frame: its own run)");
    CLI11_PARSE(cli, argc, argv);

    std::string pattern = (fs::temp_directory_path() / "quiverdale-frames-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "cannot make a temporary save folder\n";
        return 2;
    }
    const fs::path saveRoot = pattern;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    Run run;
    run.clock = std::make_shared<ManualClock>();
    run.options.clock = run.clock;
    run.options.seed = seed;
    run.options.registerTypes = RegisterGameTypes;
    std::sscanf(size.c_str(), "%dx%d", &run.options.width, &run.options.height);
    int status = 0;
    {
        std::unique_ptr<Window> window;
        try {
            Window::Options w;
            w.width = run.options.width;
            w.height = run.options.height;
            w.visible = false;
            window = std::make_unique<Window>(w);
            run.options.graphics = true;
        } catch (const std::exception& e) {
            std::cerr << "no GL ES to draw with: " << e.what() << "\n";
            return 2;
        }
        FrameBench bench(*window, fps, fill, allocating);
        int saves = 0;
        auto freshSave = [&] {
            run.options.saveDir = (saveRoot / std::to_string(saves++)).string();
            fs::create_directories(run.options.saveDir);
        };
        try {
            freshSave();
            bench.Begin("boot to hub");
            Open(run, *window, bench, fps);
            if (list || (levels.size() == 1 && levels[0] == "all")) {
                levels.clear();
                if (UI_LevelMap* map = FindAnyOfType<UI_LevelMap>(true))
                    for (LevelData* d : map->levelDatas)
                        if (d && Scenes::Exists(d->SceneName)) levels.push_back(d->Name);
            }
            if (list) {
                for (const std::string& l : levels) std::cout << l << "\n";
                Close(run);
            } else {
                if (hubSeconds > 0) {
                    bench.Begin("hub");
                    run.driver->Run(hubSeconds);
                }
                for (size_t i = 0; i < levels.size(); ++i) {
                    if (i > 0) {
                        // Each level on a new app and save, as the first level a player opens.
                        Close(run);
                        freshSave();
                        bench.Begin("boot to hub");
                        Open(run, *window, bench, fps);
                    }
                    try {
                        FlyLevel(run, bench, levels[i], quest, flySeconds, fps, saveEvery);
                    } catch (const Failure& e) {
                        // One level that cannot be flown leaves the others to be measured.
                        std::cerr << levels[i] << ": " << e.what() << "\n";
                        if (levels.size() == 1) throw;
                    }
                }
                Close(run);
                std::cout << fmt::format("{}x{}, {} frames a second of game time, software GL\n",
                                         run.options.width, run.options.height, fps);
                bench.Report(std::cout);
                if (allocating) bench.ReportAllocating(std::cout, 40);
                if (fill) bench.ReportFill(std::cout, 12);
                if (!csv.empty()) bench.WriteCsv(csv);
            }
        } catch (const std::exception& e) {
            std::cerr << "quiverdale-frames: " << e.what() << "\n";
            status = 1;
        }
        run.driver.reset();
        run.app.reset();
    }
    fs::remove_all(saveRoot);
    return status;
}
