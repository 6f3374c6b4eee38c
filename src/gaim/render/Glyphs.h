#pragma once

#include "display/Canvas.h"
#include "display/QuadBatch.h"
#include "gaim/Math.h"
#include "gaim/render/TextureSheets.h"

#include <array>
#include <string_view>
#include <vector>

namespace gaim {

using display::Align;

struct TextLook {
    double size = 12;
    display::Color color = display::white;
    double alpha = 1;
    Align align = Align::Left; ///< Wrapped text is always aligned left.
    /// Lines wrap at this width; without `wrap` the text is cut before the glyph that reaches it.
    double maxWidth = std::numeric_limits<double>::infinity();
    bool wrap = false;
};

struct TextSize {
    double w = 0; ///< Width of what was drawn.
    double h = 0; ///< Its height.
};

/// The printable ASCII characters, drawn once into a sheet and stamped into batches from there.
class Glyphs {
public:
    /// The size at which the glyphs are drawn.
    static constexpr double chsz = 52;

    /// Queues the glyphs. Text can be drawn after finishTextures() and makeImages().
    void prepare(const display::Font& font, TextureSheets& sheets);
    void makeImages();

    /// Adds text that hangs below `at`. Characters without a glyph are skipped.
    TextSize drawText(std::string_view text, display::QuadBatch& batch, Vec at,
                      const TextLook& look);

private:
    struct Char {
        double w = 0;                     ///< How far it advances the pen, at the size `chsz`.
        const TextureRecord* t = nullptr; ///< Its texture; null where there is no glyph.
        display::Image ii;                ///< Its stamp.
    };

    struct Lines {
        std::vector<std::size_t> starts; ///< Where each line but the first begins in the text.
        double widest = 0;
    };

    Char& glyphOf(char c) { return chars[static_cast<unsigned char>(c)]; }
    double advanceOf(char c, const TextLook& look) { return glyphOf(c).w * look.size / chsz; }
    double lineHeight(const TextLook& look) const { return chars_lh * look.size / chsz; }

    void stamp(char c, display::QuadBatch& batch, Vec at, const TextLook& look);
    TextSize drawLine(std::string_view text, display::QuadBatch& batch, Vec at,
                      const TextLook& look);
    TextSize drawWrapped(std::string_view text, display::QuadBatch& batch, Vec at,
                         const TextLook& look);
    Lines breakLines(std::string_view text, const TextLook& look);

    std::array<Char, 256> chars; ///< By character code.
    double chars_lh = 0;         ///< Height of a line at the size `chsz`.
};

} // namespace gaim
