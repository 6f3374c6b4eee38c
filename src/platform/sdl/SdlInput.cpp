/*
 * Translates each SDL event into calls on an `InputSink`. Mouse and finger events are first mapped
 * to stage pixels and then share one path, `track`, which keeps the touches that are down in
 * `live_` and gives each press its own id. Keys and text go straight to the sink. Changes of
 * activity pass through `setActive`, which also ends the touches still held, so the sink sees an
 * end for every touch that began before it hears of the pause.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL_clipboard.h>

#include <memory>
#include <optional>

namespace platform {
namespace {

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_MENU: return Key::Menu;
    case SDLK_AC_SEARCH: return Key::Search;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
    }
}

bool repeatsWhenHeld(Key key) {
    // These edit text or move through it step by step; the other keys act once per press, however
    // long they are held.
    return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
}

bool isPaste(const SDL_Keysym& key) {
    return key.sym == SDLK_PASTE || (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void paste(InputSink& sink) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text)
        sink.textEntered(text.get());
}

void deliverKey(const SDL_KeyboardEvent& event, InputSink& sink) {
    // The keys that paste have no entry in `keyFor`, so a paste is not delivered as a key press as
    // well.
    if (isPaste(event.keysym) && sink.wantsText())
        paste(sink);
    const std::optional<Key> key = keyFor(event.keysym.sym);
    if (key && (!event.repeat || repeatsWhenHeld(*key)))
        sink.keyPressed(*key);
}

/// A trackpad reports fingers too, but they move the mouse.
bool isTrackpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

// Nothing for window events that say nothing of activity, such as a resize; the caller then keeps
// the present state.
std::optional<bool> activityAfter(const SDL_WindowEvent& change) {
    switch (change.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return false;
    default: return std::nullopt;
    }
}

} // namespace

void SdlInput::deliver(const SDL_Event& event, const View& view, InputSink& sink) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Releases are filtered like presses, so letting go of another button cannot end the left
        // button's touch.
        if (event.button.button == SDL_BUTTON_LEFT)
            deliverMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                         event.button.which, event.button.x, event.button.y, view, sink);
        break;
    case SDL_MOUSEMOTION:
        deliverMouse(Phase::Move, event.motion.which, event.motion.x, event.motion.y, view, sink);
        break;
    case SDL_FINGERDOWN: deliverFinger(Phase::Down, event.tfinger, view, sink); break;
    case SDL_FINGERMOTION: deliverFinger(Phase::Move, event.tfinger, view, sink); break;
    case SDL_FINGERUP: deliverFinger(Phase::Up, event.tfinger, view, sink); break;
    case SDL_KEYDOWN: deliverKey(event.key, sink); break;
    case SDL_TEXTINPUT: sink.textEntered(event.text.text); break;
    case SDL_WINDOWEVENT: setActive(activityAfter(event.window).value_or(active_), sink); break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false, sink); break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true, sink); break;
    default: break;
    }
}

// SDL echoes a finger as a mouse, and on phones a mouse as a finger. Both echoes are dropped.

void SdlInput::deliverMouse(Phase phase, Uint32 mouse, int x, int y, const View& view,
                            InputSink& sink) {
    // Dividing by the size in points gives a share of the window, so pixel density does not
    // matter: x = 400 of 800 points is 0.5. The pointer made here cannot clash with a finger's, as
    // `deliverFinger` drops that touch id.
    if (mouse != SDL_TOUCH_MOUSEID)
        track(phase, {SDL_MOUSE_TOUCHID, 0}, view.letterbox.stageX(double(x) / view.points.width),
              view.letterbox.stageY(double(y) / view.points.height), sink);
}

void SdlInput::deliverFinger(Phase phase, const SDL_TouchFingerEvent& finger, const View& view,
                             InputSink& sink) {
    // SDL gives finger positions as shares of the window already, so they need no division.
    if (finger.touchId != SDL_MOUSE_TOUCHID && !isTrackpad(finger.touchId))
        track(phase, {finger.touchId, finger.fingerId}, view.letterbox.stageX(finger.x),
              view.letterbox.stageY(finger.y), sink);
}

void SdlInput::track(Phase phase, Pointer pointer, double x, double y, InputSink& sink) {
    if (phase == Phase::Down) {
        setActive(true, sink); // A press may come before the focus, or instead of it.
        // A second press without a release between them ends the older touch first, or the sink
        // would keep an id that never ends.
        if (const auto unreleased = live_.extract(pointer))
            sink.touchEnded(unreleased.mapped());
        sink.touchBegan(live_[pointer] = {nextId_++, x, y});
        return;
    }
    // Unknown pointers are ignored: a mouse moving with no button down, or a finger whose touch
    // `setActive` has already ended.
    const auto found = live_.find(pointer);
    if (found == live_.end())
        return;
    // The id stays that of the press while the position changes. The copy outlives the erased
    // entry below.
    const Touch touch = found->second = {found->second.id, x, y};
    if (phase == Phase::Move) {
        sink.touchMoved(touch);
    } else {
        live_.erase(found);
        sink.touchEnded(touch);
    }
}

void SdlInput::setActive(bool active, InputSink& sink) {
    // Repeated reports of one state stop here, as when both minimizing and losing the focus say
    // that the window is inactive.
    if (std::exchange(active_, active) == active)
        return;
    // Their releases would go to another window, and the snake would boost on.
    for (const auto& [pointer, touch] : std::exchange(live_, {}))
        sink.touchEnded(touch);
    sink.activeChanged(active);
}

} // namespace platform
