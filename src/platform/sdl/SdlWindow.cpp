#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <csignal>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using ContextHandle = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

// A signal that lands on one of the driver's threads wakes nobody, so a sleep has to end by itself.
constexpr int longestSleepMs = 250;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// SDL_VIDEODRIVER in the environment still overrules this.
void allowOnlyRealDisplays() {
#ifdef __LINUX__
    // Left to itself SDL would fall back to a window that nobody can see. Wayland's library
    // complains on stderr if it is tried without a runtime folder.
    const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, mayHaveWayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
#endif
}

struct VideoSystem : Interface {
    VideoSystem() {
        // SDL turns these into a quit event, but not if they come ignored, as from a script's `&`.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        allowOnlyRealDisplays();
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"); // Until the game asks otherwise.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            fail("no display");
    }
    ~VideoSystem() override { SDL_Quit(); }
};

WindowHandle createWindow(const char* title, Size size, bool fullscreen) {
    // No multisampling: every edge on the stage is the soft edge of a texture, so it would cost
    // much and smooth nothing, and some drivers refuse a window that asks for it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_Rect screen; fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = {screen.w, screen.h};
    }
    WindowHandle window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.width, size.height, flags),
                        SDL_DestroyWindow);
    if (!window)
        fail("cannot open a window");
    return window;
}

/// Waiting for the display stops tearing, but a slow one must not hold the game back.
void chooseSwapInterval(SDL_Window* window) {
    constexpr int never = 0;
    constexpr int always = 1;
    constexpr int unlessLate = -1;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    if (mode.refresh_rate > 0 && mode.refresh_rate < FramePacer::framesPerSecond - 1)
        SDL_GL_SetSwapInterval(never);
    else if (SDL_GL_SetSwapInterval(unlessLate) != 0)
        SDL_GL_SetSwapInterval(always);
}

ContextHandle createContext(SDL_Window* window) {
    ContextHandle context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
    if (!context)
        fail("no OpenGL ES 2");
    chooseSwapInterval(window);
    return context;
}

void replaceLostContext(ContextHandle& context, SDL_Window* window) {
    // On a phone SDL has made a new one already.
    if (SDL_GLContext current = SDL_GL_GetCurrentContext(); current && current != context.get()) {
        context.reset(current);
        return;
    }
    context.reset();
    context = createContext(window);
}

Size measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
    Size size;
    getSize(window, &size.width, &size.height);
    return size;
}

/// With a real keyboard text input just stays on, so no letter is lost right after a click.
void showScreenKeyboard(bool wanted) {
    if (!SDL_HasScreenKeyboardSupport() || wanted == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace

struct SdlWindow::State {
    State(const char* title, Size size, bool fullscreen)
        : window(createWindow(title, size, fullscreen)), context(createContext(window.get())),
          stageSize(stageSizeFor(measure(window.get(), SDL_GL_GetDrawableSize))) {}

    VideoSystem video;
    WindowHandle window;
    ContextHandle context;
    Size stageSize;
    SdlInput input;
    bool closed = false;
    bool needsRepaint = true;
};

SdlWindow::SdlWindow(const char* title, Size size, bool fullscreen)
    : state_(std::make_unique<State>(title, size, fullscreen)) {}

SdlWindow::~SdlWindow() = default;

Size SdlWindow::stageSize() const {
    return state_->stageSize;
}

Letterbox SdlWindow::letterbox() const {
    return {state_->stageSize, measure(state_->window.get(), SDL_GL_GetDrawableSize)};
}

void SdlWindow::deliverEvents(InputSink& sink) {
    SDL_Window* window = state_->window.get();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: state_->closed = true; break;
        case SDL_WINDOWEVENT: state_->needsRepaint = true; break;
        case SDL_RENDER_DEVICE_RESET:
            replaceLostContext(state_->context, window);
            contextRecreated.emit();
            state_->needsRepaint = true;
            break;
        default: break;
        }
        state_->input.deliver(event, {measure(window, SDL_GetWindowSize), letterbox()}, sink);
    }
    showScreenKeyboard(sink.wantsText());
}

void SdlWindow::awaitEvents() {
    SDL_WaitEventTimeout(nullptr, longestSleepMs);
}

bool SdlWindow::isActive() const {
    return state_->input.isActive();
}

bool SdlWindow::isClosed() const {
    return state_->closed;
}

bool SdlWindow::needsRepaint() const {
    return state_->needsRepaint;
}

void SdlWindow::swap() {
    SDL_GL_SwapWindow(state_->window.get());
    state_->needsRepaint = false;
}

} // namespace platform
