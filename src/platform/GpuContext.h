#pragma once
// A window with a GL ES 3.0 context on it. With SDL_VIDEODRIVER=offscreen there is no display and the
// frame can still be read back, which is how tests and the driver draw. Only one may exist at a time.
#include <memory>
#include <string>

class GpuContext {
public:
    struct Options {
        int width = 640;
        int height = 360;
        bool visible = false;
        std::string title = "Quiverdale";
    };

    /// Throws std::runtime_error saying why when no GL ES 3.0 context can be had.
    explicit GpuContext(const Options& options);
    GpuContext() : GpuContext(Options{}) {}
    ~GpuContext();
    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;

    /// Size of the default framebuffer in pixels.
    int Width() const;
    int Height() const;
    void Resize(int width, int height);
    /// Shows the frame (on a real display); the offscreen driver keeps it readable until the next clear.
    void Present();
    /// Opaque SDL window, for the host's event handling.
    void* NativeWindow() const;

private:
    struct Inside;
    std::unique_ptr<Inside> _in;
};
