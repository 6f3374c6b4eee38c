#include "gaim/render/Glyphs.h"

#include <optional>
#include <string>

namespace gaim {
namespace {

/// Clear pixels around a glyph, for the parts of it that overhang its advance.
constexpr int margin = 6;

} // namespace

void Glyphs::prepare(const display::Font& font, TextureSheets& sheets) {
    chars_lh = font.lineHeight(chsz);
    const double bars = font.textWidth("||", chsz);
    for (char c = ' '; c <= '~'; ++c) {
        // Between two bars a blank measures as what it is.
        const double advance = font.textWidth(std::string{'|', c, '|'}, chsz) - bars;
        display::Bitmap bitmap(toInt(std::ceil(advance + 2 * margin)),
                               toInt(std::ceil(chars_lh + 2 * margin)));
        display::Canvas(bitmap).drawText(font, {&c, 1}, {margin, margin},
                                         {.size = chsz, .color = display::white});
        glyphOf(c).w = bitmap.width() - 2 * margin + (c == ' ' ? 1 : 0);
        glyphOf(c).t = sheets.prepareTexture(std::move(bitmap));
    }
}

void Glyphs::makeImages() {
    for (Char& glyph : chars) {
        if (!glyph.t)
            continue;
        glyph.ii = display::Image(glyph.t->texture);
        glyph.ii.pivotX = glyph.ii.pivotY = margin;
    }
}

TextSize Glyphs::drawText(std::string_view text, display::QuadBatch& batch, Vec at,
                          const TextLook& look) {
    return look.wrap ? drawWrapped(text, batch, at, look) : drawLine(text, batch, at, look);
}

void Glyphs::stamp(char c, display::QuadBatch& batch, Vec at, const TextLook& look) {
    display::Image& image = glyphOf(c).ii;
    image.moveTo(at.x, at.y);
    image.setScale(look.size / chsz);
    image.color = look.color;
    image.alpha = look.alpha;
    // Twice, to give back the weight that a glyph loses when it is scaled far down.
    batch.add(image);
    batch.add(image);
}

TextSize Glyphs::drawLine(std::string_view text, display::QuadBatch& batch, Vec at,
                          const TextLook& look) {
    double pen = 0;
    if (look.align != Align::Left)
        for (const char c : text)
            pen -= advanceOf(c, look) * display::shareBefore(look.align);

    TextSize size{.w = 0, .h = lineHeight(look)};
    for (const char c : text) {
        if (!glyphOf(c).t)
            continue;
        const double advance = advanceOf(c, look);
        if (pen + advance >= look.maxWidth)
            break;
        stamp(c, batch, at + Vec{pen, 0}, look);
        pen += advance;
        size.w += advance;
    }
    return size;
}

TextSize Glyphs::drawWrapped(std::string_view text, display::QuadBatch& batch, Vec at,
                             const TextLook& look) {
    const Lines lines = breakLines(text, look);
    auto nextLine = lines.starts.begin();
    Vec pen;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!glyphOf(text[i]).t)
            continue;
        // "At or past": the character that was to start the line may be one without a glyph.
        if (nextLine != lines.starts.end() && i >= *nextLine) {
            pen = {0, pen.y + lineHeight(look)};
            ++nextLine;
        }
        stamp(text[i], batch, at + pen, look);
        pen.x += advanceOf(text[i], look);
    }
    return {.w = lines.widest, .h = pen.y + lineHeight(look)};
}

/// A line breaks after its last blank that fits; one without a blank breaks where it overflows.
Glyphs::Lines Glyphs::breakLines(std::string_view text, const TextLook& look) {
    struct Break {
        std::size_t start; ///< Of the next line.
        double pen;        ///< The width that stays on this one.
    };

    Lines lines;
    std::optional<Break> afterLastBlank;
    double pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!glyphOf(text[i]).t)
            continue;
        const bool blank = text[i] == ' ';
        const Break before{i, pen};
        pen += advanceOf(text[i], look);
        const Break after{i + 1, pen};

        // A blank may hang over the end of its line.
        if ((blank ? before.pen : pen) > look.maxWidth) {
            const Break taken = afterLastBlank.value_or(blank ? after : before);
            afterLastBlank.reset();
            lines.widest = std::max(lines.widest, pen);
            lines.starts.push_back(taken.start);
            pen -= taken.pen;
        } else if (blank) {
            afterLastBlank = after;
        }
    }
    lines.widest = std::max(lines.widest, pen);
    return lines;
}

} // namespace gaim
