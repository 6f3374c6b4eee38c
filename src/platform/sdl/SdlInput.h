#pragma once

#include "platform/InputSink.h"
#include "platform/sdl/Letterbox.h"

#include <SDL_events.h>

#include <map>
#include <utility>

namespace platform {

/// Turns SDL's events into touches, keys, text and changes of activity.
class SdlInput {
public:
    /// How the window stands at the time of an event.
    struct View {
        Size points; ///< Its size as the mouse measures it; a dense screen has more pixels.
        Letterbox letterbox;
    };

    void deliver(const SDL_Event& event, const View& view, InputSink& sink);

    bool isActive() const { return active_; }

private:
    /// A finger of a touch screen, or the left mouse button.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
    enum class Phase { Down, Move, Up };

    void deliverMouse(Phase phase, Uint32 mouse, int x, int y, const View& view, InputSink& sink);
    void deliverFinger(Phase phase, const SDL_TouchFingerEvent& finger, const View& view,
                       InputSink& sink);
    void track(Phase phase, Pointer pointer, double x, double y, InputSink& sink);
    void setActive(bool active, InputSink& sink);

    std::map<Pointer, Touch> live_;
    int nextId_ = 1;
    bool active_ = true; ///< From the start: without a window manager the focus never comes.
};

} // namespace platform
