/*
 * Builds a button that is a line of text on a shaded pill. The text is laid out first, since its
 * measured width decides how wide the pill's bitmap has to be.
 */
#include "gaim/ui/TextButton.h"

namespace gaim {
namespace {

constexpr int pixelsPerUnit = 2;
/// Clear pixels all round the pill. They count for touches.
constexpr int margin = 20;

display::Texture drawPill(int width, const TextBtnStyle& style) {
    const int cbw = pixelsPerUnit * width;    // The pill's width, in pixels.
    const int cbh = pixelsPerUnit * style.bh; // Its height.
    // At the default height of 52, cbh is 104 and the radius 50, two pixels short of a full half
    // circle.
    const int radius = cbh / 2 - 2;
    display::Bitmap bitmap(cbw + 2 * margin, cbh + 2 * margin);
    // The gradient is as long as the whole bitmap, margins included: 144 pixels for a pill of 104.
    // So the pill shows only part of the run between the two colours.
    const display::LinearGradient shading{.from = {0, 0},
                                          .to = {0, static_cast<double>(bitmap.height())},
                                          .stops = {{0, style.gc1}, {1, style.gc2}}};
    const display::Rect pill{0, 0, static_cast<double>(cbw), static_cast<double>(cbh)};
    display::Canvas(bitmap)
        .translate(margin, margin)
        .fill(display::Path::roundedRectangle(pill, radius), shading);
    return display::Texture(std::move(bitmap), pixelsPerUnit);
}

} // namespace

Btn& makeTextBtn(Buttons& buttons, Glyphs& glyphs, display::Sprite& layer, std::string_view text,
                 const TextBtnStyle& style, std::function<void()> clicked) {
    auto& holder = layer.add<display::Sprite>();
    // Added before the text so that it lies beneath it. Its texture has to wait until the text is
    // measured.
    auto& pill = holder.add<display::Image>();
    auto& text_qb = holder.add<display::QuadBatch>(); // The glyphs of the text.

    const TextSize size = glyphs.drawText(
        text, text_qb, {}, {.size = style.tsz, .color = style.c, .align = Align::Centre});
    text_qb.y = -size.h / 2 + style.vta;
    // Rounded up to whole units: a text 80.3 wide with tp at 35 gives a pill of 116 units, or 232
    // pixels.
    pill.texture = drawPill(toInt(std::ceil(size.w + style.tp)), style);
    pill.alignPivot(0.5, 0.5);
    return buttons.makeBtn(holder, pill, std::move(clicked));
}

} // namespace gaim
