#pragma once

#include "display/Canvas.h"
#include "display/DisplayObject.h"
#include "platform/Signal.h"

#include <string>

namespace display {

/// One line of text that the player can edit. Made by OverlayClip::addField.
/// The text lies 2 units inside its box, and scrolls to keep the caret in view.
class TextField final : public DisplayObject {
public:
    struct Format {
        double width = 100;
        double height = 20;
        TextStyle style;
        char firstAllowed = ' '; ///< Characters outside the range cannot be typed or pasted.
        char lastAllowed = '~';
    };

    const std::string& text() const;
    void setText(std::string text);

    platform::Signal<> focusIn;
    platform::Signal<> focusOut;
};

} // namespace display
