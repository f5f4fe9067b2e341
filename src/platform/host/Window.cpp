/*
 * Owns the SDL window and its OpenGL ES context, and turns SDL's events into calls on the app and
 * entries in the Input queue. Positions leave here in drawable pixels with y running up from the
 * bottom, whether they came from mouse or touch. The stored drawable size is the base for that
 * conversion and for reading pixels; it is taken when the window opens and renewed by PumpEvents
 * on each size change.
 */
#include <GLES3/gl3.h>
#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <stdexcept>

#include "platform/host/ForeignAllocations.h"

#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/Log.h"

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Drawable size in pixels, which on a high-density display is larger than the window size SDL
    // reports.
    int width = 0, height = 0;
};

namespace {
// Works on keycodes, not scancodes, so letters follow the user's keyboard layout. Keys that are
// not listed become None, which PumpEvents drops.
Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_f:
            return Key::F;
        case SDLK_m:
            return Key::M;
        case SDLK_p:
            return Key::P;
        case SDLK_r:
            return Key::R;
        case SDLK_s:
            return Key::S;
        case SDLK_w:
            return Key::W;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F2:
            return Key::F2;
        case SDLK_F3:
            return Key::F3;
        case SDLK_F4:
            return Key::F4;
        case SDLK_F5:
            return Key::F5;
        case SDLK_F12:
            return Key::F12;
        default:
            return Key::None;
    }
}
// Touch fingers get ids after the mouse's 0 and its right button's 1.
constexpr int kFirstTouchFinger = 2;
}  // namespace

namespace {
// Blocks of a mebibyte and more (decoded images, the GL driver's texture stores) come straight from
// the system and go back to it when freed. Left to itself the allocator raises that bar to the largest
// block freed so far, and the memory of a freed atlas then stays with the process: the game held
// some 50 MiB more than it used.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    // Setting the threshold by hand also turns off glibc's own adjustment of it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}
}  // namespace

Window::Window(const Options& options) : _impl(std::make_unique<Impl>()) {
    // Comes before SDL and the driver start, so that their large blocks fall under the threshold
    // as well.
    ReturnLargeBlocks();
    // Lasts until the constructor is left, also by an exception, so leak counting resumes on every
    // way out.
    ForeignAllocations driverSetUp;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Quiverdale needs a display, and none could be opened: ") +
                                 SDL_GetError());
    // Without these two hints SDL makes mouse events from touches and touches from the mouse, and
    // one press would arrive as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The stencil and depth sizes are minimums; the driver may give more.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.visible) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!_impl->window) {
        // The message is copied first, because the clean-up calls may replace SDL's last error. A
        // constructor that throws gets no destructor call, so what has been opened so far must be
        // undone here.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Quiverdale could not open its window: " + why);
    }
    _impl->context = SDL_GL_CreateContext(_impl->window);
    if (!_impl->context) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(_impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Quiverdale needs OpenGL ES 3.0, which this machine does not offer: " + why);
    }
    SDL_GL_MakeCurrent(_impl->window, _impl->context);
    SDL_GL_SetSwapInterval(0);  // the frame limiter paces frames
    SDL_GL_GetDrawableSize(_impl->window, &_impl->width, &_impl->height);
}

Window::~Window() {
    ForeignAllocations driverSetUp;
    // The context goes before the window it was made for, and the subsystems go last.
    if (_impl->context) SDL_GL_DeleteContext(_impl->context);
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::Width() const { return _impl->width; }
int Window::Height() const { return _impl->height; }
void Window::Present() { SDL_GL_SwapWindow(_impl->window); }

// Reads from the framebuffer bound at the time. Call it before Present, since the back buffer's
// contents are undefined after a swap.
std::vector<uint8_t> Window::ReadPixels(int& width, int& height) const {
    width = _impl->width;
    height = _impl->height;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // Rows must follow each other without padding, because the copy below steps by exactly four
    // bytes a pixel.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run from the bottom.
    std::vector<uint8_t> flipped(pixels.size());
    size_t row = static_cast<size_t>(width) * 4;
    // With a height of 3, the first row out is GL's row 2 and the last is its row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[static_cast<size_t>(height - 1 - y) * row], row,
                    &flipped[static_cast<size_t>(y) * row]);
    return flipped;
}

void Window::SetFullscreen(bool fullscreen) {
    // The desktop kind of fullscreen keeps the display's mode and stretches the window over it.
    // The new drawable size reaches the app later, through the size event in PumpEvents.
    SDL_SetWindowFullscreen(_impl->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Takes window units, not pixels; the stored size follows with the size event.
void Window::Resize(int width, int height) { SDL_SetWindowSize(_impl->window, width, height); }

void Window::Minimise() { SDL_MinimizeWindow(_impl->window); }

void Window::PumpEvents(App& app) {
    SDL_Event e;
    // Looks up the height on each call, so events that come after a resize in the same queue use
    // the new one.
    auto flipY = [&](float y) { return static_cast<float>(_impl->height) - y; };
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_impl->window, &windowW, &windowH);
    // Mouse positions come in window units. In a 400 by 300 window with an 800 by 600 drawable, a
    // click at y = 100 is at pixel 200 from the top, and so at 400 from the bottom. The floor of 1
    // guards against a window of no size.
    float scaleX = static_cast<float>(_impl->width) / std::max(1, windowW);
    float scaleY = static_cast<float>(_impl->height) / std::max(1, windowH);
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                app.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // The size is stored before the app hears of it, so Width and Height
                        // already agree with what it is told.
                        SDL_GL_GetDrawableSize(_impl->window, &_impl->width, &_impl->height);
                        app.Resize(_impl->width, _impl->height);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        app.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        app.SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        app.SetFocused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        app.SetFocused(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Mouse events that SDL derives from touches are skipped, as the finger events
                // below already report them.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // The left button acts as finger 0 and the right as finger 1; other buttons are
                // ignored.
                int finger = e.button.button == SDL_BUTTON_LEFT    ? 0
                             : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                   : -1;
                if (finger < 0) break;
                InputEvent ev{e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::FingerDown
                                                            : InputEvent::Kind::FingerUp};
                ev.finger = finger;
                ev.position = {e.button.x * scaleX, flipY(e.button.y * scaleY)};
                Input::Queue(ev);
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                InputEvent ev{InputEvent::Kind::FingerMove};
                // Movement belongs to finger 1 while the right button alone is held. With the left
                // button, both or none held, it belongs to finger 0, so hovering is reported as
                // finger 0 too.
                ev.finger =
                    (e.motion.state & SDL_BUTTON_RMASK) && !(e.motion.state & SDL_BUTTON_LMASK) ? 1 : 0;
                ev.position = {e.motion.x * scaleX, flipY(e.motion.y * scaleY)};
                Input::Queue(ev);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                InputEvent ev{e.type == SDL_FINGERDOWN ? InputEvent::Kind::FingerDown
                              : e.type == SDL_FINGERUP ? InputEvent::Kind::FingerUp
                                                       : InputEvent::Kind::FingerMove};
                // SDL's finger ids are 64 bits wide, so the remainder is taken before narrowing to
                // int. Finger 3 becomes 5, clear of the mouse's ids.
                ev.finger = kFirstTouchFinger + static_cast<int>(e.tfinger.fingerId % 1000);
                // Touch positions are shares of the window from 0 to 1, so they are multiplied by
                // the drawable size without the mouse's scale. A y of 0.25 at a height of 600
                // becomes 450.
                ev.position = {e.tfinger.x * _impl->width, (1 - e.tfinger.y) * _impl->height};
                Input::Queue(ev);
                break;
            }
            case SDL_MOUSEWHEEL: {
                InputEvent ev{InputEvent::Kind::Scroll};
                // The precise amount keeps the fractions of a step that smooth wheels and
                // touchpads report.
                ev.scroll = e.wheel.preciseY;
                Input::Queue(ev);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // The system's key repeat is dropped, so a held key queues one KeyDown until it is
                // released.
                if (e.key.repeat) break;
                InputEvent ev{e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp};
                ev.key = MapKey(e.key.keysym.sym);
                if (ev.key != Key::None) Input::Queue(ev);
                break;
            }
            // Mobile systems announce a switch of apps with these events; they pause and resume
            // the app just as minimising and restoring do.
            case SDL_APP_WILLENTERBACKGROUND:
                app.SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                app.SetPaused(false);
                break;
            default:
                break;
        }
    }
}
