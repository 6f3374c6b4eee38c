#pragma once

#include "display/Stage.h"
#include "gaim/render/LogicalScreen.h"

#include <optional>
#include <string>

namespace gaim {

/// A text field on a pill, on the stage's overlay.
/// While empty and not in use it shows a placeholder.
class PillField {
public:
    struct Look {
        double y;             ///< Of its centre, from the centre of the screen.
        double straightWidth; ///< Of the pill, without its round ends.
        display::Color fill;
        std::optional<display::Color> outline;
        display::Color textColor;
        const char* placeholder;
        double restingAlpha; ///< Of the text, until the field is first used and while it is empty.
        double typingAlpha;
        std::size_t limit; ///< The most characters that count, whatever their bytes.
    };

    static const Look nicknameLook;
    static const Look victoryLook;

    PillField(display::Stage& stage, const LogicalScreen& screen, const Look& look);
    PillField(const PillField&) = delete;
    PillField& operator=(const PillField&) = delete;

    const std::string& text() const { return field_.text(); }
    void setText(std::string text) { field_.setText(std::move(text)); }

    /// The text, or nothing where that is the placeholder.
    std::string typed() const { return text() == look_.placeholder ? "" : text(); }
    /// The typed text, cut to the limit of characters.
    std::string typedWithinLimit() const;

    /// Cuts the text to the limit of characters, whole characters all.
    void cutToLimit();

    display::OverlayClip& clip; ///< The pill and the field; its own units are screen units.

private:
    void focus();
    void unfocus();

    const Look& look_;
    display::TextField& field_;
};

} // namespace gaim
