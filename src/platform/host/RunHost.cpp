/*
 * Opens the window, starts the app and runs one frame after another until the app or a signal asks
 * to stop. It returns 0 after a normal end, 2 if the window fails and 3 if the start fails.
 */
#include <csignal>

#include "platform/App.h"
#include "platform/Host.h"
#include "platform/Log.h"

namespace {
// The handler just sets this flag, as little else is allowed inside a signal handler; the loop
// reads it between frames, so a frame in progress is finished.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

void RequestHostStop() { g_stop = 1; }

int RunHost(HostOptions options) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::unique_ptr<Window> window;
    try {
        Window::Options w;
        w.width = options.app.width;
        w.height = options.app.height;
        w.fullscreen = options.fullscreen;
        window = std::make_unique<Window>(w);
    } catch (const std::exception& e) {
        fmt::print(stderr, "{}\n", e.what());
        return 2;
    }
    // The window may come out at another size than was asked for, so the app is given the real
    // one.
    options.app.width = window->Width();
    options.app.height = window->Height();
    options.app.graphics = true;
    // Declared after the window, so it is destroyed first, while the window still exists.
    App app(options.app);
    try {
        app.Start();
    } catch (const std::exception& e) {
        fmt::print(stderr, "The game's content is broken: {}\n", e.what());
        return 3;
    }
    Clock& clock = app.GetClock();
    while (!app.QuitRequested() && !g_stop) {
        double frameStart = clock.Now();
        window->PumpEvents(app);
        if (Screen::resolutionRequested) {
            Screen::resolutionRequested = false;
            window->SetFullscreen(Screen::fullScreen);
            if (!Screen::fullScreen) window->Resize(Screen::width, Screen::height);
        }
        app.Frame();
        window->Present();
        if (app.BackgroundRequested()) window->Minimise();
        int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        // At 60 frames a second, a frame that took 5 ms sleeps for about 11.7 ms; a late frame
        // does not sleep.
        double left = 1.0 / fps - (clock.Now() - frameStart);
        if (left > 0) clock.Sleep(left);
    }
    app.Shutdown();
    return 0;
}
