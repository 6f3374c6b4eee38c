#pragma once

#include "platform/Interface.h"

#include <string_view>

namespace platform {

struct Touch {
    int id = 0;   ///< Fresh for every press.
    double x = 0; ///< In stage pixels.
    double y = 0;
};

enum class Key { Back, Menu, Search, Enter, Backspace, Delete, Left, Right, Home, End };

/// Where a window delivers its events, between frames.
class InputSink : public Interface {
public:
    virtual void touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch& touch) = 0;
    virtual void touchEnded(const Touch& touch) = 0;
    virtual void keyPressed(Key key) = 0;

    /// UTF-8 text, typed or pasted.
    virtual void textEntered(std::string_view text) = 0;

    virtual void activeChanged(bool active) = 0;

    /// Whether the window should offer text input, such as a keyboard on the screen.
    virtual bool wantsText() const = 0;
};

} // namespace platform
