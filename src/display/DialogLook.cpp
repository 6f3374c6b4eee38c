/*
 * Paints the shared parts of dialogs: a glowing panel, wrapped text and raised buttons. Shapes are
 * layered from back to front, and the colours between come from mix. Wording wraps its lines once,
 * so a caller can ask for the height, size the panel by it and have the same lines painted.
 */
#include "display/DialogLook.h"

#include "platform/Numbers.h"

#include <cmath>

namespace display::look {

namespace {

constexpr TextStyle titleStyle{30, yellow, Align::Centre};
constexpr TextStyle messageStyle{19, 0xE9E4FF, Align::Centre};
constexpr double titleGap = 10;
constexpr double messageLeading = 1.12;

constexpr double cornerRadius = 26;
constexpr double outlineWidth = 3;
constexpr int glowReach = 14;

LinearGradient downward(const Rect& box, Color top, Color bottom) {
    return {{0, box.top}, {0, box.bottom}, {{0, top}, {1, bottom}}};
}

void paintPanel(Canvas& canvas, const Rect& box) {
    const auto shape = [&](double margin) {
        // The radius changes with the margin, which keeps the outlines parallel: 26 on the
        // outside, 23 for the face.
        return Path::roundedRectangle(box.grown(margin), cornerRadius + margin);
    };
    // The layers overlap, so the glow adds up toward the panel. The outermost has an alpha of 0.06
    // / 15 = 0.004, the innermost 0.056.
    for (int reach = glowReach; reach > 0; --reach)
        canvas.fill(shape(reach), violet, 0.06 * (1 - reach / (glowReach + 1.0)));
    const LinearGradient rim{
        {box.left, box.top}, {box.right, box.bottom}, {{0, mint}, {0.6, violet}}};
    const LinearGradient face{{0, box.top}, {0, box.top + 110}, {{0, 0x2A2070}, {1, indigo}}};
    // The face is inset by 3, and what stays uncovered of the rim is the outline.
    canvas.fill(shape(0), rim).fill(shape(-outlineWidth), face);
}

} // namespace

Color mix(Color from, Color to, double share) {
    Color mixed = 0;
    for (const int shift : {0, 8, 16}) {
        // Adding 0.5 below rounds to the nearest value: halfway from 0 to 255 is 127.5, which
        // becomes 128. The share must lie within 0 to 1, or a channel could spill into its
        // neighbour.
        const double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share);
        mixed |= platform::toInt(channel + 0.5) << shift;
    }
    return mixed;
}

// The font is kept by reference and must outlive the wording.
Wording::Wording(const Font& font, std::string_view title, std::string_view message, double width)
    : font_(font), title_(font.wrap(title, titleStyle.size, width)),
      message_(font.wrap(message, messageStyle.size, width)) {}

// Must add up the same steps as paint, or the text would no longer fit the space planned for it.
// The gap counts even without a message.
double Wording::height() const {
    return static_cast<double>(title_.size()) * font_.lineHeight(titleStyle.size) + titleGap +
           static_cast<double>(message_.size()) * font_.lineHeight(messageStyle.size) *
               messageLeading;
}

void Wording::paint(Canvas& canvas, double top) const {
    for (const std::string& line : title_) {
        // A dark copy goes 2.5 lower and first, so the title covers it and the rest shows as a
        // shadow.
        canvas.drawText(font_, line, {0, top + 2.5}, {titleStyle.size, ink, titleStyle.align});
        canvas.drawText(font_, line, {0, top}, titleStyle);
        top += font_.lineHeight(titleStyle.size);
    }
    top += titleGap;
    for (const std::string& line : message_) {
        canvas.drawText(font_, line, {0, top}, messageStyle);
        top += font_.lineHeight(messageStyle.size) * messageLeading;
    }
}

void addPanel(Dialog& dialog, const Rect& box, const Wording& wording) {
    // The box is widened by the glow's reach, or the glow would be cut off. Capturing by reference
    // is enough because the painter runs before paint returns.
    dialog.content().add<Image>(dialog.paint(box.grown(glowReach), [&](Canvas& canvas) {
        paintPanel(canvas, box);
        wording.paint(canvas, box.top + padding);
    }));
}

void paintButton(Canvas& canvas, const Rect& box, Color color) {
    constexpr double lip = 3.5;
    const auto pill = [](const Rect& rect) { return Path::roundedRectangle(rect, rect.height()); };
    // The body reaches 3.5 below the face to look thick. With the ink border of 2 it ends 5.5
    // below the box, just inside the margin of 6 that a dialog leaves around its buttons.
    const Rect body{box.left, box.top, box.right, box.bottom + lip};
    canvas.fill(pill(body.grown(2)), ink)
        .fill(pill(body), mix(color, indigo, 0.5))
        .fill(pill(box), mix(color, white, 0.55))
        .fill(pill(box.grown(-1.5)),
              downward(box, mix(color, white, 0.25), mix(color, indigo, 0.1)));
}

} // namespace display::look
