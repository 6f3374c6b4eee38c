/*
 * Checks drawing in software by reading single pixels, the box around the ink and the summed
 * opacity. The tests go from bitmaps, which store premultiplied colors, to shapes, gradients and
 * text drawn through a canvas, and then to how a font breaks lines. Shape and text checks allow a
 * tolerance where edges are smoothed or the font leaves margins.
 */
#include "display/Canvas.h"

#include <gmock/gmock.h>

#include <numbers>

namespace display {
namespace {

using testing::ElementsAre;

constexpr const char* fontFile = ASSETS_FOLDER "/font/LilitaOne.ttf";

/// The box around the pixels that are more than half opaque.
Rect inkOf(const Bitmap& bitmap) {
    // Starts inside out, so the first inked pixel sets all four sides; a bitmap without ink
    // returns this box unchanged. Right and bottom are exclusive: a lone pixel at x 3 gives 3 to
    // 4.
    Rect ink{1e9, 1e9, 0, 0};
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) >> 24 > 127)
                ink = {std::min<double>(ink.left, x), std::min<double>(ink.top, y),
                       std::max(ink.right, x + 1.0), std::max(ink.bottom, y + 1.0)};
    return ink;
}

TEST(Bitmap, KeepsPixelsPremultipliedAndBlendsAndCutsWhatIsDrawn) {
    Bitmap bitmap(2, 2, 0xFF0000FF);
    Bitmap veil(2, 2, 0x80FF0000);
    // Red is stored times alpha, 255 * 128 / 255 = 0x80, and `pixel` divides it out again.
    EXPECT_EQ(veil.pixels()[0], 0x80800000);
    EXPECT_EQ(veil.pixel(0, 0), 0x80FF0000);

    // At this offset the veil covers just pixel (1, 0): red 0x80 goes over blue 255 * 127 / 255 =
    // 0x7F. The white pixel at x 2 lies outside and must not spill into the next row.
    bitmap.draw(veil, 1, -1);
    bitmap.setPixel(2, 0, 0xFFFFFFFF);
    EXPECT_THAT(std::vector(bitmap.pixels().begin(), bitmap.pixels().end()),
                ElementsAre(0xFF0000FF, 0xFF80007F, 0xFF0000FF, 0xFF0000FF));

    bitmap.copyAlpha(veil);
    EXPECT_EQ(bitmap.pixel(0, 0), 0x800000FF);
}

TEST(Bitmap, DecodesAPictureAndRefusesACutOrOversizedOne) {
    platform::Bytes png{
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xF4,
        0x22, 0x7F, 0x8A, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x10,
        0x54, 0x32, 0xFE, 0xFF, 0x9F, 0x81, 0xA1, 0x01, 0x00, 0x0C, 0x28, 0x02, 0xE5, 0xEE, 0x29,
        0xFD, 0x29, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    const Bitmap bitmap = Bitmap::decode(png).value();
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFF112233);
    EXPECT_EQ(bitmap.pixels()[1], 0x80800000);

    // The closing chunk is 12 bytes: length, type and checksum at 4 each, with no data. It carries
    // no pixels, so cuts inside it are not tried.
    constexpr std::size_t endChunk = 12;
    for (std::size_t size = 0; size < png.size() - endChunk; ++size)
        EXPECT_FALSE(Bitmap::decode(std::span(png).first(size))) << size << " bytes";

    constexpr std::size_t secondByteOfWidth = 17;
    // Widths are stored with the highest byte first, so 0x10 here adds 1048576 to the width.
    png[secondByteOfWidth] = 0x10;
    EXPECT_FALSE(Bitmap::decode(png));
}

TEST(Canvas, FillsShapesWithTheirAreaUnderNestedTransforms) {
    Bitmap bitmap(64, 64);
    // The transform added last applies first: the centre (5, 0) turns to (0, 5), doubles to (0,
    // 10) and moves to (40, 30). The radius becomes 20, hence the box from 20, 10 to 60, 50.
    Canvas(bitmap)
        .translate(40, 20)
        .scale(2)
        .rotate(std::numbers::pi / 2)
        .fill(Path::circle({5, 0}, 10), white);
    EXPECT_THAT(inkOf(bitmap), testing::FieldsAre(20, 10, 60, 50));

    double area = 0;
    for (const std::uint32_t pixel : bitmap.pixels())
        area += (pixel >> 24) / 255.0;
    EXPECT_NEAR(area, std::numbers::pi * 20 * 20, 8);
}

TEST(Canvas, StrokesAllTheWayRoundAndFillsWithGradients) {
    Bitmap bitmap(40, 40);
    const Path square = Path::rectangle({10, 10, 30, 30});
    // The stroke reaches 4 to each side, so its outer corner is at 6, 6. The gradient runs from y
    // 12 to 28, and rows 10 and 29 beyond its ends keep the end colors.
    Canvas(bitmap)
        .stroke(square, 0x00FF00, 8)
        .fill(square, {{0, 12}, {0, 28}, {{0, 0xFF0000}, {1, 0x0000FF}}});
    EXPECT_EQ(bitmap.pixel(6, 6), 0xFF00FF00) << "the corner where it closes is mitred";
    EXPECT_EQ(bitmap.pixel(20, 10), 0xFFFF0000);
    EXPECT_EQ(bitmap.pixel(20, 29), 0xFF0000FF);
}

TEST(Canvas, DrawsABitmapOntoItselfAsItWasBefore) {
    Bitmap bitmap(1, 3);
    bitmap.setPixel(0, 0, 0xFFFFFFFF);
    // If rows just written were read again, the white pixel would run on down to the last row.
    Canvas(bitmap).drawBitmap(bitmap, {0, 1});
    EXPECT_EQ(bitmap.pixel(0, 1), 0xFFFFFFFF);
    EXPECT_EQ(bitmap.pixel(0, 2), 0U);
}

TEST(Canvas, HangsTextBelowItsAnchorWithinItsMeasure) {
    const Font font(fontFile);
    const double width = font.textWidth("Hg\u00e9H", 52);
    for (const auto& [align, left] : {std::pair{Align::Left, 150.0},
                                      {Align::Centre, 150 - width / 2},
                                      {Align::Right, 150 - width}}) {
        Bitmap bitmap(300, 100);
        Canvas(bitmap).drawText(font, "Hg\u00e9H", {150, 20}, {52, white, align});
        const Rect ink = inkOf(bitmap);
        // The ink begins and ends a little inside the measured width, because glyphs have blank
        // margins.
        EXPECT_NEAR(ink.left, left + 2, 2.5);
        EXPECT_NEAR(ink.right, left + width - 2, 2.5);
        EXPECT_NEAR(ink.top, 20 + 6, 6);
        EXPECT_NEAR(ink.bottom, 20 + font.lineHeight(52) - 2, 2.5);
    }
}

TEST(Font, WrapsAtBlanksAndLineFeedsAndCutsWordsThatCannotFit) {
    const Font font(fontFile);
    const double width = font.textWidth("oo oo", 20);
    // The width is exactly that of "oo oo", which must still fit. The blank at a break is dropped,
    // and the double line feed leaves an empty line.
    EXPECT_THAT(font.wrap("oo oo oo ooo\n\no", 20, width),
                ElementsAre("oo oo", "oo", "ooo", "", "o"));
    EXPECT_THAT(font.wrap("oooooo", 20, width), ElementsAre("oooo", "oo"));
    // Even at width 0 each line takes one character, so wrapping comes to an end. The two bytes of
    // the accented letter stay together, and the invalid byte gets a line of its own.
    EXPECT_THAT(font.wrap("\u00e9\xff", 20, 0), ElementsAre("\u00e9", "\xff"));
}

TEST(Font, NamesAFileThatIsMissing) {
    EXPECT_THAT([] { Font("Nowhere.ttf"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Nowhere.ttf")));
}

} // namespace
} // namespace display
