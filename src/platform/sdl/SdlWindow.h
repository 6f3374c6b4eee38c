#pragma once

#include "platform/InputSink.h"
#include "platform/Signal.h"
#include "platform/sdl/Letterbox.h"

#include <memory>

namespace platform {

/// The app's one window, with an OpenGL ES 2 context that is current while it lives.
class SdlWindow {
public:
    /// Throws std::runtime_error when there is no display, or no window or context to be had.
    SdlWindow(const char* title, Size size, bool fullscreen);
    ~SdlWindow();

    /// Fixed by the window's first size.
    Size stageSize() const;
    Letterbox letterbox() const;

    /// Delivers all that has happened, without waiting.
    void deliverEvents(InputSink& sink);

    /// Sleeps until there may be something to deliver.
    static void awaitEvents();

    bool isActive() const;

    /// Since it was closed, or the program got SIGINT or SIGTERM.
    bool isClosed() const;

    /// Whether it was uncovered or resized, or lost its context, since the last `swap`.
    bool needsRepaint() const;

    /// Shows what was drawn.
    void swap();

    /// Fires once a new context is current in place of a lost one.
    Signal<> contextRecreated;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform
