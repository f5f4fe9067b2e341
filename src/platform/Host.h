#pragma once
// What the game runs in: a resizable window with a GL ES 3 context, the mouse as a finger, real
// multi-touch, keys, pause and focus, a frame limiter that sleeps, and a clean quit on window close,
// SIGINT and SIGTERM. Only this part of the platform knows what machine it runs on.
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"

/// A window (or, with SDL_VIDEODRIVER=offscreen, an invisible surface) with a current GL ES 3 context.
class Window {
public:
    struct Options {
        int width = 1280, height = 720;
        bool fullscreen = false;
        bool visible = true;
        std::string title = "Quiverdale";
    };
    /// Throws std::runtime_error with a plain message when there is no display or no GL ES 3.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int Width() const;
    int Height() const;
    void Present();
    /// Waits until everything asked of GL has been drawn: a benchmark's frame ends here.
    void Finish();
    /// The last drawn frame, RGBA, top row first.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;
    void SetFullscreen(bool fullscreen);
    void Resize(int width, int height);
    void Minimise();

    /// Turns the pending window-system events into the app's input, pause, focus, resize and quit.
    void PumpEvents(App& app);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

struct HostOptions {
    AppOptions app;
    bool fullscreen = false;
};

/// Runs the game in a window until it quits; returns the process's exit code.
int RunHost(HostOptions options);

/// Asks a running host to stop; safe from a signal handler.
void RequestHostStop();
