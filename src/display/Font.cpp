/*
 * Measures, wraps and traces text through FreeType. Glyphs stay in font units until one factor,
 * the size over the units per em, scales them. One walk over the characters feeds both width and
 * outline, and wrapping measures with that width. Each load overwrites the face's glyph slot, so a
 * visitor has to use an outline at once.
 */
#include "display/Font.h"

#include "display/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>

namespace display {

namespace {

/// Copies glyph outlines, which are in font units with y upward, into a path.
struct GlyphTracer {
    Path path;
    Point origin; ///< On the base line.
    double scale;

    // Font units grow upward and the path downward, hence the minus: with the origin at (10, 50)
    // and a scale of 0.01, (200, 700) lands at (12, 43).
    Point place(const FT_Vector* point) const {
        return {origin.x + static_cast<double>(point->x) * scale,
                origin.y - static_cast<double>(point->y) * scale};
    }

    template <auto step, class... Points>
    static int forward(Points... points, void* user) {
        auto& self = *static_cast<GlyphTracer*>(user);
        (self.path.*step)(self.place(points)...);
        return 0;
    }

    void trace(FT_Outline& outline) {
        using P = const FT_Vector*;
        static constexpr FT_Outline_Funcs steps{forward<&Path::moveTo, P>,
                                                forward<&Path::lineTo, P>,
                                                forward<&Path::quadraticTo, P, P>,
                                                forward<&Path::cubicTo, P, P, P>,
                                                0,
                                                0};
        FT_Outline_Decompose(&outline, &steps, this);
    }
};

} // namespace

struct Font::Face {
    /// Frees the face along with itself.
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library{nullptr, FT_Done_FreeType};
    FT_Face face = nullptr;

    double scaleFor(double size) const { return size / face->units_per_EM; }

    /// Calls `visit` with each glyph's outline and advance, in font units.
    void forEachGlyph(std::string_view text, auto visit) const {
        for (std::size_t i = 0; i < text.size(); i = utf8::next(text, i))
            if (FT_Load_Char(face, utf8::characterAt(text, i), FT_LOAD_NO_SCALE) == 0)
                visit(face->glyph->outline, static_cast<double>(face->glyph->advance.x));
    }
};

Font::Font(const std::filesystem::path& file) {
    auto opened = std::make_shared<Face>();
    if (FT_Library library = nullptr; FT_Init_FreeType(&library) == 0)
        opened->library.reset(library);
    // A FreeType that failed to start leaves the library null, which FT_New_Face refuses, so that
    // ends in the same exception.
    if (FT_New_Face(opened->library.get(), file.c_str(), 0, &opened->face) != 0 ||
        !FT_IS_SCALABLE(opened->face))
        throw std::runtime_error("the font " + file.string() + " is missing or damaged");
    face_ = std::move(opened);
}

double Font::textWidth(std::string_view text, double size) const {
    double width = 0;
    face_->forEachGlyph(text, [&](const FT_Outline&, double advance) { width += advance; });
    return width * face_->scaleFor(size);
}

double Font::lineHeight(double size) const {
    // The descender is negative below the base line, so subtracting it adds: 1500 and -500 in an
    // em of 2000 give 20 at size 20.
    return (face_->face->ascender - face_->face->descender) * face_->scaleFor(size);
}

std::vector<std::string> Font::wrap(std::string_view text, double size, double width) const {
    const auto isBreak = [&](std::size_t i) { return text[i] == ' ' || text[i] == '\n'; };
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Even the narrowest line takes one character.
        std::size_t end = 0;
        while (end < text.size() && text[end] != '\n' &&
               (end == 0 || textWidth(text.substr(0, utf8::next(text, end)), size) <= width))
            end = utf8::next(text, end);
        // Stopped inside a word, so go back to the last blank. With room for four characters, "ab
        // cd" stops at 4, goes back to 2 and gives "ab", then "cd". Without a blank, rfind returns
        // npos and min keeps the cut.
        if (end < text.size() && !isBreak(end))
            end = std::min(end, text.rfind(' ', end));

        lines.emplace_back(text.substr(0, end));
        // The break itself is dropped. When end is 0 a break stands there, so the text gets
        // shorter in each round.
        text.remove_prefix(end < text.size() && isBreak(end) ? end + 1 : end);
    }
    return lines;
}

Path Font::outline(std::string_view text, double size, Point at) const {
    const double scale = face_->scaleFor(size);
    // The base line lies one ascender below the top of the line.
    GlyphTracer tracer{{}, {at.x, at.y + face_->face->ascender * scale}, scale};
    face_->forEachGlyph(text, [&](FT_Outline& glyph, double advance) {
        tracer.trace(glyph);
        tracer.origin.x += advance * scale;
    });
    return std::move(tracer.path);
}

} // namespace display
