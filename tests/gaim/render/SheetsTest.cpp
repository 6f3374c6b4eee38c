/*
 * Checks the way from single bitmaps to packed texture sheets, and the pictures that go into them.
 * Bitmaps are registered first and packed by finishTextures(), after which the records' textures
 * can be read back and compared pixel by pixel. The first tests use plain coloured bitmaps, the
 * recipe test samples drawn pictures at chosen pixels, and the GameTextures fixture builds the
 * game's real set from the artwork folder.
 */
#include "gaim/render/Glyphs.h"
#include "gaim/render/Recipes.h"
#include "gaim/render/Textures.h"

#include <gmock/gmock.h>

namespace gaim {
namespace {

using display::Bitmap;

bool samePixels(const Bitmap& a, const Bitmap& b) {
    // Height needs no check of its own: std::ranges::equal also fails on a different number of
    // pixels, and with equal widths that means a different height.
    return a.width() == b.width() && std::ranges::equal(a.pixels(), b.pixels());
}

TEST(Sheets, GiveEachRecordItsOwnPixelsLessItsInset) {
    TextureSheets sheets;
    const auto* small = sheets.prepareTexture({10, 10, 0xFF0000FF});
    // The last argument is an inset of 2 on every side, so 64 by 16 comes back as 60 by 12.
    const auto* strip = sheets.prepareTexture({64, 16, 0xFF00FF00}, 0, 2);
    const auto* large = sheets.prepareTexture({300, 300, 0xFFFF0000});
    // A clip gains a margin instead of losing one: 5 by 7 with a border of 1 becomes 7 by 9.
    const auto* clip = sheets.prepareTextureFromClip({5, 7, 0xFFFFFFFF}, 1, 1);
    // A sheet number past the last one still yields a record that can be dereferenced, but its
    // texture stays empty.
    const auto* lost = sheets.prepareTexture({10, 10}, TextureSheets::lastSheet + 1);
    sheets.finishTextures();

    EXPECT_TRUE(samePixels(small->texture.toBitmap(), {10, 10, 0xFF0000FF}));
    EXPECT_TRUE(samePixels(strip->texture.toBitmap(), {60, 12, 0xFF00FF00}));
    EXPECT_TRUE(samePixels(large->texture.toBitmap(), {300, 300, 0xFFFF0000}));
    EXPECT_TRUE(samePixels(clip->texture.toBitmap(), recipes::framed({5, 7, 0xFFFFFFFF}, 7, 9, 1)));
    EXPECT_TRUE(small->texture.sharesGpuTexture(large->texture));
    EXPECT_FALSE(small->texture.sharesGpuTexture(clip->texture));
    EXPECT_FALSE(lost->texture);
    // The sheets in use are 0 and 1; the record with the number out of range adds none.
    EXPECT_EQ(sheets.sprite_textures.size(), 2);
}

TEST(Sheets, AnOverfullOneStopsTheStartAndSaysSo) {
    TextureSheets sheets;
    // Two of these would fit side by side but for the gap.
    for (int i = 0; i < 3; ++i)
        sheets.prepareTexture({1024, 1100}, 1);
    // The failure comes from finishTextures() and not from registering, since the packing happens
    // here. One of the three bitmaps finds a place, and the message counts the other two.
    EXPECT_THAT([&] { sheets.finishTextures(); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("2 of the bitmaps do not fit into texture sheet 1")));
}

TEST(Recipes, HitTheirCheckpoints) {
    struct Checkpoint {
        Bitmap (*recipe)();
        int x, y;
        Bitmap::Argb argb;
    };
    using namespace recipes;
    // Each row names a recipe, a pixel and its colour as alpha, red, green and blue. A colour of 0
    // stands for a fully transparent pixel, outside the shape or in a hole of it.
    for (const auto& [recipe, x, y, argb] : std::initializer_list<Checkpoint>{
             {bigEye, 32, 32, 0xFF5BFF92},
             {bigEye, 8, 32, 0xFF3CD460},
             {bigEye, 1, 32, 0x5512401D},
             {bigEye, 2, 2, 0},
             {bigPupil, 24, 11, 0xFF205987},
             {bigPupil, 24, 1, 0xFF4791D1},
             {bigPupil, 24, 14, 0xFF000000},
             {shadowRing, 55, 31, 0xFF000000},
             {shadowRing, 55, 41, 0x7F000000},
             {shadowRing, 55, 60, 0},
             {steeringArrow, 17, 42, 0xFFFFFFFF},
             {steeringArrow, 13, 42, 0xFF000000},
             {steeringArrow, 72, 41, 0xFF000000},
             {alertBadge, 42, 30, 0xFFFFFFFF},
             {alertBadge, 42, 50, 0xFFFF3030},
             {alertBadge, 42, 58, 0xFFFFFFFF},
             {spinner, 85, 135, 0xFFFFFFFF},
             {spinner, 84, 34, 0xFFFFFFFF},
             {spinner, 85, 85, 0},
             {minimap, 60, 30, 0xFF50535B},
             {minimap, 30, 30, 0xFF303238},
             {minimap, 90, 3, 0},
             {antennaLink, 27, 10, 0xFFFFFFFF},
             {antennaLink, 3, 10, 0},
         }) {
        // By way of a bitmap, which rounds a translucent colour as it stores it.
        EXPECT_EQ(recipe().pixel(x, y), Bitmap(1, 1, argb).pixel(0, 0)) << x << ", " << y;
    }
}

class GameTextures : public testing::Test {
protected:
    void generate(int foodLook) {
        // Starting from empty sheets lets a test call this more than once. Records from an earlier
        // call must not be used afterwards, which is why textures is replaced as well.
        sheets = {};
        textures = generateTextures(sheets, ASSETS_FOLDER "/artwork", font, foodLook);
        Glyphs().prepare(font, sheets);
        // This has to come last, because the artwork and the glyphs share the sheets and are
        // packed together.
        sheets.finishTextures();
    }

    /// The sheet holds nothing but the record's own bitmap within `reach` pixels of its texture.
    bool liesAlone(Textures::Packed record, int reach) const {
        const auto [x, y, width, height] = record->r;
        // The record's rectangle is the whole bitmap, while its texture starts an inset further
        // in. The first pixels of the reach are therefore the bitmap's own: a reach of 24 with an
        // inset of 4 leaves 20 to look at outside the rectangle.
        const int beyond = std::max(reach - record->inset, 0);
        const display::Texture& sheet = sheets.sprite_textures[record->sheet];
        // A larger cut from the sheet is compared with the bitmap alone in a blank frame of the
        // same size, so a single foreign pixel in the margin fails the test.
        return samePixels(
            sheet.sub({x - beyond, y - beyond, width + 2 * beyond, height + 2 * beyond}).toBitmap(),
            recipes::framed(sheet.sub(record->r).toBitmap(), width + 2 * beyond,
                            height + 2 * beyond, beyond));
    }

    const display::Font font{ASSETS_FOLDER "/font/LilitaOne.ttf"};
    TextureSheets sheets;
    Textures textures;
};

TEST_F(GameTextures, CellsAreCutWholeFromTheArtworkAndTheDarkOnesBorrowAGlow) {
    generate(1);
    const Bitmap segmants = Bitmap::load(ASSETS_FOLDER "/artwork/segmants.png");
    ASSERT_EQ(segmants.width(), 752);
    // The cells lie eleven to a row and 68 pixels apart, starting at 2. Colour 114 is in row 10,
    // column 4, which gives x = 2 + 4 * 68 = 274 and y = 2 + 10 * 68 = 682.
    for (const auto& [color, x, y] : {std::array{10, 682, 2}, {11, 2, 70}, {114, 274, 682}}) {
        Bitmap cell(64, 64);
        cell.draw(segmants, -x, -y);
        EXPECT_TRUE(samePixels(textures.kmc_ts[color]->texture.toBitmap(), cell)) << color;
        // The glow keeps the cell at its own size in the middle of a larger picture: (96 - 64) / 2
        // leaves 16 on each side.
        EXPECT_TRUE(samePixels(textures.kmc_add_ts[color]->texture.toBitmap(),
                               recipes::framed(cell, 96, 96, 16)));
    }
    // The comparison is of pointers: a borrowed glow is the same record, not a copy of its pixels.
    EXPECT_EQ(textures.kmc_add_ts[36], textures.kmc_add_ts[7]);
    EXPECT_EQ(textures.kmc_add_ts[34], textures.kmc_add_ts[0]);
    // Entries without a picture are null, so code that walks this list has to skip them.
    EXPECT_EQ(std::ssize(textures.playbulb_ts) - std::ranges::count(textures.playbulb_ts, nullptr),
              69);
}

// A mipmap reaches a texel and a half past an edge: 6 pixels at a quarter of the size.
TEST_F(GameTextures, NoNeighbourBleedsIntoASnakeAtTheSmallestZoom) {
    generate(1);
    for (const Textures::Packed cell : textures.kmc_ts)
        EXPECT_TRUE(liesAlone(cell, 6));
    // The same texel and a half comes to 24 pixels at a sixteenth of the size.
    EXPECT_TRUE(liesAlone(textures.eye_t, 24));
    EXPECT_TRUE(liesAlone(textures.antenna_segment_t, 24));
    EXPECT_EQ(textures.eye_t->texture.width(), 32);
    EXPECT_EQ(textures.antenna_segment_t->texture.width(), 52);
    EXPECT_EQ(textures.antenna_segment_t->texture.height(), 18);
}

TEST_F(GameTextures, TheFoodLookChangesThePreyAlone) {
    generate(1);
    // The palette entries carry no alpha of their own, so full opacity is added for the
    // comparison.
    EXPECT_EQ(textures.prey_ts[7]->texture.toBitmap().pixel(40, 40), 0xFF000000 | palette[7]);
    for (const auto& [look, picture] : {std::pair{2, "F1.png"}, {3, "F2.png"}}) {
        // This rebuilds the sheets, so the textures below are looked up afresh for each look.
        generate(look);
        const Bitmap artwork = Bitmap::load(ASSETS_FOLDER "/artwork/" + std::string(picture));
        EXPECT_TRUE(
            samePixels(textures.prey_ts[7]->texture.toBitmap(), recipes::framed(artwork, 64, 64)));
        EXPECT_EQ(textures.pellet_ts[7]->texture.toBitmap().pixel(35, 35), 0xFF000000 | palette[7]);
    }
}

} // namespace
} // namespace gaim
