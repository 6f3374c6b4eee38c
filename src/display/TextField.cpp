/*
 * Edits and draws one line of text. Clicks, typing, editing keys and new text all end in
 * placeCaret(), which sets the caret, restarts its blink and works out the scroll. textStart()
 * turns that scroll into the place where the text begins, and clicks, caret and picture are
 * measured from it. picture() rasterises again only when the text, its start or the density has
 * changed.
 */
#include "display/TextField.h"

#include "display/Image.h"
#include "display/RenderState.h"
#include "display/Utf8.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace display {

namespace {

constexpr double inset = 2;
constexpr double caretWidth = 1.25;
constexpr double blinkMs = 1060;

// A clipboard can hold megabytes.
constexpr std::size_t longestTypedText = 1000;
constexpr double highestDensity = 16;

} // namespace

TextField::TextField(const Format& format, const Font& font, const platform::Clock& clock)
    : format_(format), font_(font), clock_(clock) {}

void TextField::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    // A focused field keeps its caret, cut back to the new length; an unfocused one goes back to
    // its start.
    placeCaret(focused_ ? std::min(caret_, text_.size()) : 0);
}

void TextField::focusAt(double stageX) {
    // The flag is set before the handlers run and the caret is placed after them, so it lands in
    // whatever text a handler has set.
    if (!std::exchange(focused_, true))
        focusIn.emit();

    const Rect box = boundsOnStage();
    const double wanted = (stageX - box.left) / box.width() * format_.width - textStart();
    std::size_t index = 0;
    // Passes a character while its middle lies left of the wanted spot. With edges at 10 and 18
    // the middle is 14, so 13 puts the caret before it and 15 after it.
    while (index < text_.size() &&
           (widthUpTo(index) + widthUpTo(utf8::next(text_, index))) / 2 < wanted)
        index = utf8::next(text_, index);
    placeCaret(index);
}

void TextField::dropFocus() {
    if (!std::exchange(focused_, false))
        return;
    placeCaret(0);
    focusOut.emit();
}

void TextField::type(std::string_view typed) {
    std::size_t index = caret_;
    for (const char character : typed)
        if (character >= format_.firstAllowed && character <= format_.lastAllowed &&
            text_.size() < longestTypedText)
            text_.insert(index++, 1, character);
    placeCaret(index);
}

bool TextField::press(platform::Key key) {
    using enum platform::Key;
    // At an end of the text one of these equals the caret, so erasing there removes nothing, yet
    // the key still counts as handled.
    const std::size_t before = utf8::previous(text_, caret_);
    const std::size_t after = utf8::next(text_, caret_);
    const auto erase = [this](std::size_t from, std::size_t to) {
        text_.erase(from, to - from);
        placeCaret(from);
    };
    switch (key) {
    case Backspace: erase(before, caret_); return true;
    case Delete: erase(caret_, after); return true;
    case Left: placeCaret(before); return true;
    case Right: placeCaret(after); return true;
    case Home: placeCaret(0); return true;
    case End: placeCaret(text_.size()); return true;
    case Enter: dropFocus(); return true;
    default: return false;
    }
}

void TextField::placeCaret(std::size_t index) {
    caret_ = index;
    caretPlacedAt_ = clock_.now();

    const double room = format_.width - 2 * inset;
    const double caretX = widthUpTo(caret_);
    const double overflow = std::max(widthUpTo(text_.size()) - room, 0.0);
    // Scrolls no more than the caret needs, and leaves no gap after the text. With 96 units of
    // room and 150 of text, a caret at 120 moves the scroll from 0 to 24; going back to 10 then
    // lowers it to 10. Text that fits has no overflow, so its scroll is 0.
    scroll_ = std::min({std::max(scroll_, caretX - room), caretX, overflow});
}

double TextField::widthUpTo(std::size_t index) const {
    return font_.textWidth(std::string_view(text_).substr(0, index), format_.style.size);
}

double TextField::textStart() const {
    const double spare = std::max(format_.width - 2 * inset - widthUpTo(text_.size()), 0.0);
    // Spare room and scroll are never both above 0: one needs text that fits, the other text that
    // does not.
    return inset + spare * shareBefore(format_.style.align) - scroll_;
}

void TextField::drawContent(const RenderState& state) const {
    const double density = std::hypot(state.toStage.a, state.toStage.b);
    // Put as a negation so that NaN is turned away as well. The limit also bounds the size of the
    // bitmap.
    if (!(density > 0 && density <= highestDensity))
        return;

    // Pixel on pixel, or smoothing would blur it.
    RenderState snapped = state;
    snapped.toStage.tx = std::round(state.toStage.tx);
    snapped.toStage.ty = std::round(state.toStage.ty);
    Image(picture(density)).render(snapped);

    if (caretShows()) {
        Image caret(caretTexture_);
        caret.color = format_.style.color;
        caret.moveTo(textStart() + widthUpTo(caret_), inset);
        // Rounded up to whole pixels: at density 2 the caret takes 3 pixels, which is 1.5 units.
        caret.setSize(std::ceil(caretWidth * density) / density,
                      font_.lineHeight(format_.style.size));
        caret.render(snapped);
    }
}

void TextField::encloseContent(const Enclosure& enclosure) const {
    enclosure.add(Rect{0, 0, format_.width, format_.height});
}

const Texture& TextField::picture(double density) const {
    const double start = textStart();
    if (picture_.text != text_ || picture_.textStart != start || picture_.density != density) {
        Bitmap bitmap(platform::toInt(std::ceil(format_.width * density)),
                      platform::toInt(std::ceil(format_.height * density)));
        Canvas(bitmap).scale(density).drawText(font_, text_, {start, inset},
                                               {format_.style.size, format_.style.color});
        picture_ = {text_, start, density, Texture(std::move(bitmap), density, false)};
    }
    return picture_.texture;
}

bool TextField::caretShows() const {
    return focused_ && std::fmod(clock_.now() - caretPlacedAt_, blinkMs) < blinkMs / 2;
}

} // namespace display
