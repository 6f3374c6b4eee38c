#pragma once

#include "display/Canvas.h"
#include "display/DisplayObject.h"
#include "display/Texture.h"
#include "platform/Clock.h"
#include "platform/InputSink.h"
#include "platform/Signal.h"

#include <string>
#include <string_view>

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

    TextField(const Format& format, const Font& font, const platform::Clock& clock);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    platform::Signal<> focusIn;
    platform::Signal<> focusOut;

    bool focused() const { return focused_; }

private:
    friend class Overlay;
    friend class OverlayClip;

    /// The text as it was last rasterised.
    struct Picture {
        std::string text;
        double textStart = 0;
        double density = 0;
        Texture texture;
    };

    /// Takes the focus, and puts the caret as near as it can to `stageX`.
    void focusAt(double stageX);
    void dropFocus();

    void type(std::string_view typed);

    /// False for a key that edits nothing.
    bool press(platform::Key key);

    void placeCaret(std::size_t index);
    double widthUpTo(std::size_t index) const;
    double textStart() const;

    void drawContent(const RenderState& state) const override;
    void encloseContent(const Enclosure& enclosure) const override;
    const Texture& picture(double density) const;
    bool caretShows() const;

    Format format_;
    const Font& font_;
    const platform::Clock& clock_;

    std::string text_;
    bool focused_ = false;
    std::size_t caret_ = 0;    ///< The byte that it stands before.
    double caretPlacedAt_ = 0; ///< In ms. It blinks from then on, so it shows while typing.
    double scroll_ = 0;        ///< Units of text hidden to the left of the box.

    Texture caretTexture_ = Texture::solid(0xFFFFFFFF);
    mutable Picture picture_;
};

} // namespace display
