// quiverdale-drive: runs the real game and content without a display, as fast as it can, from a
// script of commands. It is a test tool: none of it is linked into the game.
#include <CLI/CLI.hpp>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/GameTypes.h"
#include "drive/Driver.h"
#include "drive/TutorialDoneSave.h"
#include "platform/App.h"
#include "platform/Host.h"
#include "platform/ParsedFiles.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    // Large blocks (a level's grid, parsed files, shapes made each frame) are kept by the allocator
    // for the next one rather than handed back and faulted in again: a tenth of a flown level's
    // processor time went on that. The driver is not the game, and its memory is not measured.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    CLI::App cli("Runs Quiverdale from a script of commands, without a display.", "quiverdale-drive");
    std::string saveDir, size = "1280x720", scene, script;
    uint64_t seed = 1;
    int fps = 60;
    bool android = false, dev = false, tutorialDone = false;
    cli.add_option("--save-dir", saveDir, "Save folder (default: a new empty temporary folder)");
    cli.add_option("--seed", seed, "Random seed");
    cli.add_option("--size", size, "Screen size, WxH");
    cli.add_option("--fps", fps, "Frames per second of game time")->check(CLI::Range(1, 1000));
    cli.add_option("--scene", scene, "Open this scene instead of the boot scene");
    cli.add_flag("--android", android, "Take the phone's branches of the game's code");
    cli.add_flag("--dev", dev, "Show the development buttons");
    cli.add_flag("--tutorial-done", tutorialDone,
                 "Start on a save in which the intro and the tutorial are done: the boot opens the hub");
    bool timing = false;
    cli.add_flag("--timing", timing,
                 "At the end, print to standard error the game time run and the real time it took");
    cli.add_option("SCRIPT", script, "Script file (default: standard input)");
    CLI11_PARSE(cli, argc, argv);

    bool tempSave = saveDir.empty();
    if (tempSave) {
        std::string pattern = (fs::temp_directory_path() / "quiverdale-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::cerr << "cannot make a temporary save folder\n";
            return 2;
        }
        saveDir = pattern;
    }
    AppOptions options;
    auto clock = std::make_shared<ManualClock>();
    options.clock = clock;
    options.seed = seed;
    options.saveDir = saveDir;
    options.startScene = scene;
    options.android = android;
    options.dev = dev;
    options.registerTypes = RegisterGameTypes;
    // Frames are drawn only for pictures, so art read ahead of its first draw would mostly never be
    // drawn: a picture reads what it shows.
    options.readArtAhead = false;
    // A relaunch, or a level played again, reads the same content files: each is parsed once.
    ParsedFiles::Keep(true);
    std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height);

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<Window> window;
    try {
        Window::Options w;
        w.width = options.width;
        w.height = options.height;
        w.visible = false;
        window = std::make_unique<Window>(w);
        options.graphics = true;
    } catch (const std::exception& e) {
        std::cerr << "drawing off: " << e.what() << "\n";
    }

    std::ifstream file;
    std::istream* in = &std::cin;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::cerr << "cannot read " << script << "\n";
            return 2;
        }
        in = &file;
    }

    int status = 0;
    {
        // `relaunch` quits the app in the ordinary way and starts a new one on the same save folder,
        // as a player closing and reopening the game would.
        auto app = std::make_unique<App>(options);
        if (tutorialDone) WriteTutorialDoneSave();
        fs::path scriptDir = script.empty() ? fs::current_path() : fs::absolute(script).parent_path();
        Driver::Kept kept;
        auto driver = std::make_unique<Driver>(*app, *clock, window.get(), fps, scriptDir, kept);
        int lineNumber = 0;
        std::string line;
        try {
            app->Start();
            driver->CheckFaults();
            while (std::getline(*in, line)) {
                ++lineNumber;
                if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
                auto words = Words(line);
                if (words.empty()) continue;
                if (words[0] == "relaunch") {
                    app->Shutdown();
                    driver->CheckFaults();
                    driver.reset();
                    app.reset();
                    app = std::make_unique<App>(options);
                    driver = std::make_unique<Driver>(*app, *clock, window.get(), fps, scriptDir, kept);
                    app->Start();
                    driver->CheckFaults();
                    continue;
                }
                driver->Command(words);
                if (app->QuitRequested()) break;
            }
            app->Shutdown();
            driver->CheckFaults();
        } catch (const std::exception& e) {
            std::cerr << (script.empty() ? "input" : script) << ":" << lineNumber << ": " << line << "\n  "
                      << e.what() << "\n";
            status = 1;
        }
    }
    window.reset();
    if (tempSave) fs::remove_all(saveDir);
    if (timing) {
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // The processor time, all threads: on a busy machine the real time counts the waits for a core.
        const double cpu = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
        std::cerr << fmt::format(
            "timing: {:.2f} s of game time in {:.3f} s ({:.3f} s of processor time), "
            "{:.0f} times real time\n",
            clock->Now(), real, cpu, clock->Now() / real);
    }
    return status;
}
