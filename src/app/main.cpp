// Quiverdale: small jetpack robots in an overgrown valley.
#include <CLI/CLI.hpp>

#include "app/GameTypes.h"
#include "platform/Host.h"

int main(int argc, char** argv) {
    CLI::App cli("Quiverdale: fly small jetpack robots through an overgrown valley.", "quiverdale");
    HostOptions options;
    std::string size = "1280x720";
    cli.set_version_flag("--version", std::string("Quiverdale ") + QD_VERSION);
    // CLI11 takes an empty string from a check as success and other text as the error message.
    // "800x600" passes, "800" yields one number instead of two, and "0x600" fails the test for a
    // positive width.
    cli.add_option("--size", size, "Window size, WxH")->check([](const std::string& s) {
        int w = 0, h = 0;
        return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 ? std::string()
                                                                              : "expected WxH";
    });
    cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
    cli.add_option("--save-dir", options.app.saveDir,
                   "Folder for the save game (default: the user's data folder)");
    cli.add_option("--scene", options.app.startScene, "Open this scene instead of the boot scene");
    cli.add_flag("--dev", options.app.dev, "Show the development buttons");
    cli.add_flag("--android", options.app.android, "Take the phone's branches of the game's code");
    // The macro returns from main with an exit code after --help, --version or a bad option, so
    // nothing below runs then.
    CLI11_PARSE(cli, argc, argv);
    // The result needs no test: the default fits the pattern, and a given size has passed the
    // check above.
    std::sscanf(size.c_str(), "%dx%d", &options.app.width, &options.app.height);
    options.app.registerTypes = RegisterGameTypes;
    return RunHost(std::move(options));
}
