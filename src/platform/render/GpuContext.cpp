/*
 * Opens an SDL window with an OpenGL ES 3 context and keeps both until the object is destroyed.
 * The constructor goes through the video subsystem, attributes, window, context and version check
 * in that order. A step that fails releases what the earlier ones made and then throws, because
 * the destructor does not run for an object whose constructor threw. Width and Height answer from
 * a stored drawable size, which Resize refreshes.
 */
#include "platform/GpuContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

#include "platform/host/ForeignAllocations.h"

#include "platform/Log.h"

struct GpuContext::Inside {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    int width = 0, height = 0;
    // True only if this object started the video subsystem, so one that was already running is
    // left running at the end.
    bool ownsVideo = false;
};

namespace {
std::string SdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown error";
}
}  // namespace

GpuContext::GpuContext(const Options& options) : _in(std::make_unique<Inside>()) {
    ForeignAllocations driverSetUp;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("no video: " + SdlError());
        _in->ownsVideo = true;
    }
    // SDL reads these attributes while creating the window and the context, so they have to be set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Sprite masks live in the stencil buffer.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    _in->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   options.width, options.height, flags);
    if (!_in->window) {
        // Copied before the clean-up, since the SDL calls there could replace the stored error
        // text.
        std::string why = SdlError();
        if (_in->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no window for drawing: " + why);
    }
    _in->gl = SDL_GL_CreateContext(_in->window);
    if (!_in->gl) {
        std::string why = SdlError();
        SDL_DestroyWindow(_in->window);
        if (_in->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no GL ES 3.0 context: " + why);
    }
    SDL_GL_MakeCurrent(_in->window, _in->gl);
    // Starts at 0 so that a driver which does not know this ES 3 query, and so writes nothing,
    // fails the check below.
    int major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        SDL_GL_DeleteContext(_in->gl);
        SDL_DestroyWindow(_in->window);
        if (_in->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no GL ES 3.0 context: the driver offers only version " +
                                 std::to_string(major));
    }
    // With interval 0 a swap does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    _in->width = options.width;
    _in->height = options.height;
    SDL_GL_GetDrawableSize(_in->window, &_in->width, &_in->height);
    Log::Info("drawing on {} ({})", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

GpuContext::~GpuContext() {
    ForeignAllocations driverSetUp;
    // The reverse of creation: the context goes before its window, and the video subsystem last.
    SDL_GL_DeleteContext(_in->gl);
    SDL_DestroyWindow(_in->window);
    if (_in->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GpuContext::Width() const { return _in->width; }
int GpuContext::Height() const { return _in->height; }

void GpuContext::Resize(int width, int height) {
    SDL_SetWindowSize(_in->window, width, height);
    SDL_GL_GetDrawableSize(_in->window, &_in->width, &_in->height);
    // The offscreen driver does not always report a new drawable size.
    if (_in->width <= 0 || _in->height <= 0) _in->width = width, _in->height = height;
}

void GpuContext::Present() { SDL_GL_SwapWindow(_in->window); }

void* GpuContext::NativeWindow() const { return _in->window; }
