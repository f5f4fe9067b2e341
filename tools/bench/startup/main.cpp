// quiverdale-startup: how fast the game starts, how fast it opens its levels, and how much memory it
// holds. It runs the game as the window host does (a real clock, the frame limiter, 1280x720 by
// default) on a save in which the first launch is over, and prints:
//   - the time from the program's start to the first presented frame and to the hub ready to press;
//   - for every level on the map, started as its play button does: how long the content took to be
//     read against the load's hold, when the level opened, how long the opening frame took, and the
//     highest resident size sampled after a frame from its start to leaving it, and on the way back;
//   - resident memory after the start and over many level switches (hub -> level -> hub), which
//     run on a fast clock once the timed part is over, drawing one frame in kRaceDrawEvery; with
//     what of it is pictures on the GPU (software GL keeps them in our memory) and decoded sounds.
// `--bare` only opens the window and presents one frame: what any program of ours pays for GL.
// The program starts itself again as a child, so that the times count the loading of the program.
#include <CLI/CLI.hpp>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../ResidentSize.h"
#include "app/GameTypes.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/scenes/LoadScene.h"
#include "drive/TutorialDoneSave.h"
#include "platform/App.h"
#include "platform/Binding.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/RenderSystem.h"
#include "platform/Scene.h"
#include "platform/Texture.h"
#include "platform/audio/SoundClip.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/core/UI_Manager.h"
#include "ui/map/UI_LevelMap.h"

namespace fs = std::filesystem;

namespace {
// On the fast clock one frame in this many is drawn: enough for what is on screen to go up and to be
// counted as drawn, few enough that a hundred switches take minutes, not an hour.
constexpr int kRaceDrawEvery = 10;

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The machine's clock, until Race() makes it move by whole frames without waiting.
class BenchClock : public Clock {
public:
    double Now() override { return _racing ? _raced : _real.Now(); }
    int64_t LocalTicks() override { return _real.LocalTicks(); }
    void Sleep(double seconds) override {
        if (_racing)
            _raced += seconds;
        else
            _real.Sleep(seconds);
    }
    void Race() {
        _raced = _real.Now();
        _racing = true;
    }
    void Advance(double seconds) { _raced += seconds; }
    bool Racing() const { return _racing; }

private:
    SystemClock _real;
    bool _racing = false;
    double _raced = 0;
};

/// Resident memory now and at its highest, in MiB.
struct Memory {
    double rss = 0, peak = 0;
};
// `--textures`: each memory figure also lists the files whose pixels are on the GPU.
bool listTextures = false;

/// The files on the GPU, by name and MiB, largest first.
std::string ResidentFiles() {
    std::vector<Texture::Resident> files = Texture::ResidentFiles();
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.bytes > b.bytes; });
    std::string out;
    size_t bytes = 0;
    for (const Texture::Resident& f : files) {
        out += fmt::format("\n    {:<28} {:4}x{:<4} {:5.1f} MiB", fs::path(f.file).filename().string(),
                           f.width, f.height, double(f.bytes) / (1 << 20));
        bytes += f.bytes;
    }
    out += fmt::format("\n    and {} made from pixels, {:.1f} MiB", Texture::LiveCount() - int(files.size()),
                       double(Texture::LiveBytes() - std::min(Texture::LiveBytes(), bytes)) / (1 << 20));
    return out;
}

/// What of the memory the game itself can account for, in MiB.
std::string Held() {
    struct mallinfo2 heap = mallinfo2();
    return (listTextures ? ResidentFiles() + "\n    " : std::string()) +
           fmt::format(
               "{} textures {:.0f} MiB, sounds {:.0f} MiB decoded and {:.1f} encoded, heap in use {:.0f} MiB "
               "(free "
               "in "
               "it {:.0f})",
               Texture::LiveCount(), double(Texture::LiveBytes()) / (1 << 20),
               double(SoundClip::DecodedBytes()) / (1 << 20), double(SoundClip::EncodedBytes()) / (1 << 20),
               double(heap.uordblks + heap.hblkhd) / (1 << 20), double(heap.fordblks) / (1 << 20));
}

/// Starts the kernel's count of the highest resident size (VmHWM) again from now; false where it
/// cannot, and the highest is then only what ResidentMiB saw after each frame.
bool ResetHighest() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

Memory ReadMemory() {
    Memory m;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kib = 0;
        if (key == "VmRSS:" && status >> kib) m.rss = kib / 1024;
        if (key == "VmHWM:" && status >> kib) m.peak = kib / 1024;
    }
    return m;
}

std::string Value(const std::string& path) {
    try {
        return Binding::Get(path);
    } catch (const std::exception&) {
        return "";
    }
}

struct Run {
    App& app;
    Window& window;
    BenchClock& clock;
    double t0;
    double longestFrame = 0;    // seconds, of the frames since the last reset
    double lastFrame = 0;       // seconds, of the frame run last
    long long raced = 0;        // frames run on the fast clock
    double highest = 0;         // MiB, the highest resident size since the last ResetHighest
    bool kernelCounts = false;  // the kernel's VmHWM was reset: it sees within frames too
    void StartHighest() {
        highest = 0;
        kernelCounts = ResetHighest();
    }
    double overall = 0;  // MiB, the highest over every stretch so far
    double Highest() const { return kernelCounts ? std::max(highest, ReadMemory().peak) : highest; }

    double Since() const { return MonotonicSeconds() - t0; }

    /// One frame as the host runs it: events, the frame, the picture, then the limiter's sleep.
    double Frame() {
        double start = MonotonicSeconds();
        const bool draw = !clock.Racing() || raced++ % kRaceDrawEvery == 0;
        app.drawEnabled = draw;
        window.PumpEvents(app);
        app.Frame();
        if (draw) window.Present();
        double took = MonotonicSeconds() - start;
        highest = std::max(highest, ResidentMiB());
        longestFrame = std::max(longestFrame, took);
        lastFrame = took;
        if (clock.Racing()) {
            clock.Advance(1.0 / 60);
        } else {
            int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
            if (double left = 1.0 / fps - took; left > 0) clock.Sleep(left);
        }
        if (Log::FaultCount() > 0) throw std::runtime_error("fault logged: " + Log::FirstFault());
        return took;
    }
    void Wait(double seconds) {
        double until = clock.Now() + seconds;
        while (clock.Now() < until) Frame();
    }
    /// Runs frames until `done` holds; throws after `limit` seconds of the app's clock.
    template <class F>
    void Until(F done, double limit, const char* what) {
        double until = clock.Now() + limit;
        while (!done()) {
            if (clock.Now() > until)
                throw std::runtime_error(fmt::format("timed out waiting for {}: scenes {}, {}, run {}", what,
                                                     Value("App.scenes"), Value("UI_Manager.currentState"),
                                                     Value("GameManager.gameState")));
            Frame();
        }
    }
};

bool HubReady() {
    UI_Manager* ui = UI_Manager::Instance();
    return ui && ui->currentState == UIState::CharacterSelect && Value("Globals.gameState") == "mainMenu" &&
           !Binding::Pressables().empty();
}

bool MapReady() {
    UI_Manager* ui = UI_Manager::Instance();
    return ui && ui->currentState == UIState::LevelSelect && !Binding::Pressables().empty();
}

/// Starts `level` as the map's play button does.
void StartLevel(LevelData* level) {
    UI_LevelMap* map = FindAnyOfType<UI_LevelMap>(true);
    UI_Manager* ui = UI_Manager::Instance();
    if (!map || !ui) throw std::runtime_error("no level map or UI manager");
    PersistantData::QuestTypeToPlay = QuestType::Pickup;
    PersistantData::LevelDataToPlay = level;
    ui->SetPlayLevel();
    if (map->corePanel && map->Object().ActiveInHierarchy()) map->corePanel->Close();
}

struct LevelLoad {
    double read = -1;    // seconds from the load's start until the content was read
    double opened = -1;  // seconds from the load's start until the level was open
    double hold = 0;     // the load's hold, seconds of game time
    double openFrame = 0;
    double highestIn = 0, highestOut = 0;  // MiB: from the start to leaving it; on the way back
    Memory inLevel;                        // at the end of its stay in the level
    std::string held;                      // what the game accounts for then
};

/// Plays `level` up to its open content scene, then goes back to the map.
LevelLoad SwitchTo(Run& run, LevelData* level, double dwell) {
    LoadScene* loader = FindAnyOfType<LoadScene>(true);
    if (!loader) throw std::runtime_error("no level loader in the main scene");
    SceneLoadOperation* before = loader->_load.get();
    run.StartHighest();
    StartLevel(level);
    run.Until([&] { return loader->_load.get() != before && loader->_load; }, 10, "the level's load");
    LevelLoad out;
    double start = MonotonicSeconds();
    std::shared_ptr<SceneLoadOperation> load = loader->_load;
    out.hold = loader->_minTime;
    while (!load->IsDone()) {
        if (load->IsAbandoned() || load->failed)
            throw std::runtime_error("the load of " + level->SceneName + " failed");
        if (MonotonicSeconds() - start > 20)
            throw std::runtime_error(level->SceneName + " did not open in 20 s");
        double took = run.Frame();
        if (out.read < 0 && load->Progress() >= 0.9f) out.read = MonotonicSeconds() - start - took;
        if (load->IsDone()) out.openFrame = took;
    }
    out.opened = MonotonicSeconds() - start;
    // The run's screen (PlayPickup, PlayTutorial ...) shows once the spawn point has started the run.
    run.Until([] { return Value("UI_Manager.currentState").rfind("Play", 0) == 0; }, 30, "the run's start");
    // As a player would: some seconds in the level, then some on the map.
    run.Wait(dwell);
    out.inLevel = ReadMemory();
    out.held = Held();
    out.highestIn = run.Highest();
    run.StartHighest();
    Binding::Call("GameManager.BackToTown_LevelSelect", {});
    run.Until(MapReady, 20, "the map after the level");
    run.Wait(dwell);
    out.highestOut = run.Highest();
    run.overall = std::max({run.overall, out.highestIn, out.highestOut});
    return out;
}

int Child(const std::string& size, int switches, bool bare, double t0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Window::Options w;
    std::sscanf(size.c_str(), "%dx%d", &w.width, &w.height);
    auto window = std::make_unique<Window>(w);
    if (bare) {
        window->Present();
        double first = MonotonicSeconds() - t0;
        Memory m = ReadMemory();
        fmt::print("bare window: first frame {:.3f} s, resident {:.0f} MiB\n", first, m.rss);
        return 0;
    }
    std::string saveDir = (fs::temp_directory_path() / "quiverdale-startup-XXXXXX").string();
    if (!mkdtemp(saveDir.data())) throw std::runtime_error("cannot make a save folder");
    auto clock = std::make_shared<BenchClock>();
    AppOptions options;
    options.clock = clock;
    options.saveDir = saveDir;
    options.width = window->Width();
    options.height = window->Height();
    options.graphics = true;
    options.registerTypes = RegisterGameTypes;
    int status = 0;
    {
        App app(options);
        WriteTutorialDoneSave();
        app.Start();
        Run run{app, *window, *clock, t0};
        run.Frame();
        double firstFrame = run.Since();
        // The longest frame of each stretch: what a player waits on between two pictures.
        run.longestFrame = 0;
        double beforeOpen = 0;
        run.Until(
            [&run, &beforeOpen] {
                if (Value("App.scenes").find("CharacterSelect") != std::string::npos) return true;
                beforeOpen = run.longestFrame;
                return false;
            },
            10, "the main scene");
        double mainOpen = run.Since(), openFrame = run.lastFrame;
        run.longestFrame = 0;
        run.Until(
            [] {
                UI_Manager* ui = UI_Manager::Instance();
                return ui && ui->currentState == UIState::CharacterSelect;
            },
            10, "the hub's screen");
        double hubShown = run.Since();
        run.Until(HubReady, 10, "the hub");
        double hubReady = run.Since(), toHub = run.longestFrame;
        Memory started = ReadMemory();
        fmt::print("first frame                    {:6.3f} s\n", firstFrame);
        fmt::print("main scene open (first frame)  {:6.3f} s\n", mainOpen);
        fmt::print("hub's screen on                {:6.3f} s\n", hubShown);
        fmt::print("hub ready to press             {:6.3f} s\n", hubReady);
        fmt::print(
            "longest frame before the main scene {:5.1f} ms; opening it {:.1f} ms; then to the hub {:.1f} "
            "ms\n",
            beforeOpen * 1000, openFrame * 1000, toHub * 1000);
        fmt::print("resident after start           {:6.0f} MiB (highest {:.0f}); {}\n", started.rss,
                   started.peak, Held());
        // Art that the main scene named but the hub does not draw is given back a few seconds in.
        run.Wait(RenderSystem::kReleaseAfterSeconds + 1);
        Memory settled = ReadMemory();
        fmt::print("resident {:.0f} s later in the hub  {:6.0f} MiB; {}\n",
                   RenderSystem::kReleaseAfterSeconds + 1, settled.rss, Held());

        run.overall = ReadMemory().peak;
        // Every level once, on the real clock.
        Binding::Call("GameManager.BackToTown_LevelSelect", {});
        run.Until(MapReady, 20, "the map");
        UI_LevelMap* map = FindAnyOfType<UI_LevelMap>(true);
        std::vector<LevelData*> levels;
        for (LevelData* d : map->levelDatas)
            if (d && Scenes::Exists(d->SceneName)) levels.push_back(d);
        fmt::print("{:<22} {:>7} {:>6} {:>8} {:>10}   {}\n", "level", "read s", "hold s", "opened s",
                   "open frame", "highest MiB in it, back on the map");
        double slowestRead = 0;
        int overHold = 0;
        for (LevelData* level : levels) {
            LevelLoad l = SwitchTo(run, level, 0.5);
            slowestRead = std::max(slowestRead, l.read);
            if (l.read > l.hold) ++overHold;
            fmt::print("{:<22} {:7.3f} {:6.2f} {:8.3f} {:7.1f} ms {:5.0f} {:5.0f}{}\n", level->SceneName,
                       l.read, l.hold, l.opened, l.openFrame * 1000, l.highestIn, l.highestOut,
                       l.read > l.hold ? "  (over its hold)" : "");
        }
        fmt::print("slowest read {:.3f} s; {} of {} levels read past their hold\n", slowestRead, overHold,
                   levels.size());

        // Then the switches, on a fast clock.
        clock->Race();
        Memory firstRound{};
        double levelLow = 1e9, levelHigh = 0;
        for (int i = 1; i <= switches; ++i) {
            LevelData* level = levels[static_cast<size_t>(i - 1) % levels.size()];
            LevelLoad l = SwitchTo(run, level, 4);
            levelLow = std::min(levelLow, l.inLevel.rss);
            levelHigh = std::max(levelHigh, l.inLevel.rss);
            if (i <= static_cast<int>(levels.size()))
                fmt::print(
                    "in {:<22} resident {:5.0f} MiB (highest {:.0f} going in, {:.0f} coming out); {}\n",
                    level->SceneName, l.inLevel.rss, l.highestIn, l.highestOut, l.held);
            if (i == static_cast<int>(levels.size())) firstRound = ReadMemory();
            if (i % 10 == 0 || i == switches || i <= 3) {
                Memory m = ReadMemory();
                fmt::print("after {:3} switches: resident {:5.0f} MiB, highest {:5.0f} MiB; {}\n", i, m.rss,
                           std::max(run.overall, m.peak), Held());
            }
        }
        if (switches > 0)
            fmt::print("resident 4 s into a level: {:.0f} to {:.0f} MiB over {} switches\n", levelLow,
                       levelHigh, switches);
        Memory end = ReadMemory();
        if (switches > static_cast<int>(levels.size()))
            fmt::print("growth after the first round of {} switches: {:+.1f} MiB over {} more\n",
                       levels.size(), end.rss - firstRound.rss, switches - static_cast<int>(levels.size()));
        app.Shutdown();
    }
    window.reset();
    fs::remove_all(saveDir);
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Measures the game's start, level loads and memory.", "quiverdale-startup");
    std::string size = "1280x720";
    int switches = 100;
    bool bare = false;
    double childT0 = -1;
    cli.add_option("--size", size, "Window size, WxH");
    cli.add_option("--switches", switches, "Level switches for the memory count")
        ->check(CLI::Range(0, 100000));
    cli.add_flag("--bare", bare, "Only open the window and present one frame");
    cli.add_flag("--textures", listTextures, "List the files on the GPU beside each memory figure");
    cli.add_option("--child-of", childT0, "(inside) the moment the parent started")->group("");
    CLI11_PARSE(cli, argc, argv);
    if (childT0 >= 0) {
        try {
            return Child(size, switches, bare, childT0);
        } catch (const std::exception& e) {
            fmt::print(stderr, "quiverdale-startup: {}\n", e.what());
            return 1;
        }
    }
    // Start again as a child, timed from here: the child's times then include loading the program.
    pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        std::vector<std::string> args(argv, argv + argc);
        args.push_back("--child-of");
        args.push_back(fmt::format("{:.9f}", MonotonicSeconds()));
        std::vector<char*> raw;
        for (auto& a : args) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv("/proc/self/exe", raw.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
