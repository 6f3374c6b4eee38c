/*
 * Checks the measuring, aligning, cutting and wrapping of text by reading back the quads that
 * Glyphs writes. The fixture first draws each printable ASCII character alone and remembers its
 * texture corner, so that written() can later turn a batch back into a string. Each draw()
 * replaces the batch, which therefore holds just the last text drawn; widthOf() draws too, so
 * expected widths have to be taken before the text under test.
 */
#include "gaim/render/Glyphs.h"

#include <gmock/gmock.h>

#include <map>

namespace gaim {
namespace {

class BitmapText : public testing::Test {
protected:
    BitmapText() {
        glyphs.prepare(font, sheets);
        sheets.finishTextures();
        glyphs.makeImages();
        for (char c = ' '; c <= '~'; ++c) {
            // The blank is drawn as well, and has to produce a quad like the others, since the
            // next line reads the first one.
            draw({&c, 1});
            characterAt_[{batch.quads()[0][0].u, batch.quads()[0][0].v}] = c;
        }
    }

    TextSize draw(std::string_view text, TextLook look = {}) {
        look.size = size;
        batch.reset();
        return glyphs.drawText(text, batch, anchor, look);
    }

    double widthOf(std::string_view text) { return draw(text).w; }

    /// Where the pen was for that quad, from the anchor.
    static Vec penAt(const platform::Quad& quad) {
        // A glyph's quad starts 6 pixels of the large glyph before the pen, scaled down to the
        // size drawn.
        constexpr double margin = 6 * size / Glyphs::chsz;
        return Vec{quad[0].x + margin, quad[0].y + margin} - anchor;
    }

    /// Reads the batch back, with a bar for each step down to a new line.
    std::string written() const {
        std::string text;
        double y = 0;
        // A character takes two quads, and the first is enough to recognise it.
        for (std::size_t i = 0; i < batch.quads().size(); i += 2) {
            const platform::Quad& quad = batch.quads()[i];
            // The limit is kept one unit below the current line, so that rounding does not count
            // as a new line. The first glyph is at 0, which is not below the initial limit of 0,
            // so no bar comes first.
            if (penAt(quad).y > std::exchange(y, penAt(quad).y + 1)) {
                EXPECT_NEAR(penAt(quad).x, 0, 0.001);
                text += '|';
            }
            text += characterAt_.at({quad[0].u, quad[0].v});
        }
        return text;
    }

    static constexpr double size = 13;
    static constexpr Vec anchor{100, 50};

    const display::Font font{ASSETS_FOLDER "/font/LilitaOne.ttf"};
    TextureSheets sheets;
    Glyphs glyphs;
    display::QuadBatch batch;

private:
    std::map<std::pair<float, float>, char> characterAt_;
};

TEST_F(BitmapText, MeasuresWholePixelsOfTheLargeGlyphsAndSkipsWhatHasNone) {
    // Advances are rounded up at size 52 and only then scaled, here by 13 / 52 = 0.25. The blank
    // counts one pixel more than its rounded advance.
    const auto advance = [&](const char* c) { return std::ceil(font.textWidth(c, 52)); };
    const double expected = (advance("W") + advance(" ") + 1 + advance("i")) * size / 52;
    for (const bool wrap : {false, true}) {
        // The second text adds a tab, a newline, the two bytes of an accented letter and a delete
        // character. None has a glyph, so it measures and reads like the first, and the newline
        // starts no new line.
        for (const char* text : {"W i", "\tW\n \xC3\xA9i\x7F"}) {
            const TextSize drawn = draw(text, {.wrap = wrap});
            EXPECT_DOUBLE_EQ(drawn.w, expected);
            EXPECT_NEAR(drawn.h, font.lineHeight(size), 0.001);
            EXPECT_EQ(written(), "W i");
        }
        // Text without a single glyph still has the height of one line.
        const TextSize nothing = draw("\n", {.wrap = wrap});
        EXPECT_EQ(nothing.w, 0);
        EXPECT_NEAR(nothing.h, font.lineHeight(size), 0.001);
        EXPECT_TRUE(batch.quads().empty());
    }
}

TEST_F(BitmapText, AlignsByItsWholeWidthEvenWhenItIsCut) {
    const double width = widthOf("Glowcoil");
    for (const auto& [align, share] :
         {std::pair{Align::Left, 0.0}, {Align::Centre, 0.5}, {Align::Right, 1.0}}) {
        // The limit cuts the word short, but the shift is worked out from the full width: centred
        // text still starts half the whole word to the left.
        draw("Glowcoil", {.align = align, .maxWidth = 10});
        EXPECT_NEAR(penAt(batch.quads()[0]).x, -share * width, 0.001);
    }
}

TEST_F(BitmapText, IsCutBeforeTheGlyphThatReachesTheLimit) {
    const double three = widthOf("Glo");
    const double four = widthOf("Glow");
    // A glyph that ends exactly on the limit is already left out; a hundredth more lets it in.
    EXPECT_EQ(draw("Glowcoil", {.maxWidth = four}).w, three);
    EXPECT_EQ(written(), "Glo");
    EXPECT_EQ(draw("Glowcoil", {.maxWidth = four + 0.01}).w, four);
    EXPECT_EQ(written(), "Glow");
}

TEST_F(BitmapText, WrapsAfterTheLastBlankThatFits) {
    struct Case {
        const char* text;
        const char* lines;
        const char* widest; ///< The measure includes the character that overflowed.
    };
    // The limit is exactly four letters wide. Unlike in a plain cut, a line that just fills it
    // stays whole when wrapping.
    const double width = widthOf("aaaa");
    // In the second case the line passes the limit at "aa aa", so it breaks after the blank and
    // the letter moves down with its word. A word without a blank is broken where it overflows, as
    // in the fifth case.
    for (const auto& [text, lines, widest] : {
             Case{"aaaa", "aaaa", "aaaa"},
             Case{"aa aaa", "aa |aaa", "aa aa"},
             Case{"a a aaa", "a a |aaa", "a a aa"},
             Case{"aaaa aa", "aaaa |aa", "aaaa a"},
             Case{"aaaaaaaaa", "aaaa|aaaa|a", "aaaaa"},
             Case{"aa \naaa aaa", "aa |aaa |aaa", "aaa a"},
         }) {
        // Measured first, because it overwrites the batch that written() reads below.
        const double expectedWidth = widthOf(widest);
        const TextSize drawn = draw(text, {.maxWidth = width, .wrap = true});
        const auto lineCount = std::ranges::count(std::string_view(lines), '|') + 1;
        EXPECT_EQ(written(), lines);
        EXPECT_DOUBLE_EQ(drawn.w, expectedWidth) << lines;
        EXPECT_NEAR(drawn.h, lineCount * font.lineHeight(size), 0.001) << lines;
    }
}

} // namespace
} // namespace gaim
