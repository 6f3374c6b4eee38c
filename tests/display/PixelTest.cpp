/*
 * Renders scenes with a real OpenGL ES context and compares the pixels read back. Most scenes go
 * through `drawBothWays`, which draws the same images as children and then flattened into a batch,
 * so both paths must agree. `render` leaves its result in `pixels`, where `at` looks it up, so a
 * check sees the latest frame read. Colors are compared with a small tolerance for rounding.
 */
#include "display/OffscreenContext.h"
#include "display/RectanglePacker.h"
#include "display/Stage.h"
#include "platform/gles/GlesGpu.h"
#include "support/FakeClock.h"

#include <gmock/gmock.h>

#include <numbers>

namespace display {
namespace {

using testing::Each;

constexpr int side = 64;
constexpr Color red = 0xFF0000;
constexpr Color green = 0x00FF00;
constexpr Color blue = 0x0000FF;
constexpr Bitmap::Argb opaque = 0xFF000000;

// Each of the three color channels may be off by 2; the alpha byte is not compared.
MATCHER_P(IsColor, expected, "") {
    *result_listener << "which is " << std::hex << arg << " for " << expected;
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(int(arg >> shift & 0xFF) - int(expected >> shift & 0xFF)) <= 2;
    });
}

Image square(Bitmap::Argb color, int size = side) {
    return Image(Texture(Bitmap(size, size, color)));
}

class PixelTest : public testing::Test {
protected:
    // The result refers to `pixels` and changes with the next call, so a frame to compare with
    // later must be copied.
    const std::vector<std::uint32_t>& render() {
        stage.render(gpu);
        return pixels = gpu.readPixels();
    }

    Color at(int x, int y) const { return pixels.at(y * side + x); }

    /// Replaces the scene: once with the images as children, once stamped into a batch.
    void drawBothWays(const std::vector<Image>& images, const std::function<void()>& check) {
        root.removeAll();
        for (const Image& image : images)
            root.add<Image>(image);
        for (const char* way : {"as children", "in a batch"}) {
            SCOPED_TRACE(way);
            render();
            check();
            // Flattening at the end of the first round makes the second one draw the batch. The
            // transform of `root` stays as the test set it.
            root.flatten();
        }
    }

    // Declared before `gpu`, so that the context is current when `gpu` is built and outlives it.
    support::OffscreenContext context{side, side};
    platform::GlesGpu gpu{side, side};
    const Font font{ASSETS_FOLDER "/font/LilitaOne.ttf"};
    support::FakeClock clock;
    Stage stage{side, side, font, clock};
    Sprite& root = stage.root();
    std::vector<std::uint32_t> pixels;
};

TEST_F(PixelTest, BlendsAndTints) {
    // Each image lies over 0x404080. An alpha of 7 counts as 1. Half-clear red gives 0x80 + 0x40 /
    // 2 = 0xA0 in the red channel. Adding 0xF0 to 0x40 stops at 0xFF. In the last case 0x80 alpha
    // and 0.5 leave a quarter of the red tint, so 0x40 + 0x40 = 0x80.
    const struct {
        Bitmap::Argb texel;
        Color tint;
        double alpha;
        BlendMode blend;
        Color expected;
    } cases[] = {
        {0xFF102030, white, 7, BlendMode::Normal, 0x102030},
        {0x80FF0000, white, 1, BlendMode::Normal, 0xA02040},
        {0xFFFF0000, white, 0.5, BlendMode::Normal, 0xA02040},
        {0xFFFF80FF, 0x20FF80, 1, BlendMode::Normal, 0x208080},
        {0xFF20F010, white, 1, BlendMode::Additive, 0x60FF90},
        {0x80FFFFFF, red, 0.5, BlendMode::Additive, 0x804080},
    };
    for (const auto& each : cases) {
        Image top = square(each.texel);
        top.color = each.tint;
        top.alpha = each.alpha;
        top.blend = each.blend;
        drawBothWays({square(0xFF404080), top},
                     [&] { EXPECT_THAT(at(9, 9), IsColor(each.expected)); });
    }
}

TEST_F(PixelTest, MirrorsScalesAndTurnsClockwiseAboutThePivot) {
    Bitmap flag(16, 8, opaque | red);
    flag.draw(Bitmap(8, 4, opaque | green), 8, 0);
    Image image{Texture(flag)};
    // The pivot is the flag's point (4, 8). A point (px, py) lands at x 38 - py and y 48 - 2 px,
    // so the green part, px 8 to 16 and py 0 to 4, covers x 34 to 38 and y 16 to 32.
    image.moveTo(30, 40);
    image.alignPivot(0.25, 1);
    image.scaleX = -2;
    image.rotation = std::numbers::pi / 2;
    drawBothWays({image}, [&] {
        // It covers x 30 to 38 and y 16 to 48.
        EXPECT_THAT(at(37, 16), IsColor(green));
        EXPECT_THAT(at(30, 16), IsColor(red));
        EXPECT_THAT(at(37, 47), IsColor(red));
        EXPECT_THAT((std::array{at(38, 16), at(37, 15), at(29, 47), at(30, 48)}),
                    Each(IsColor(black)));
    });
}

TEST_F(PixelTest, KeepsTheOrderAcrossTexturesAndBlendModes) {
    std::vector images{square(opaque | red), square(opaque | green), {}, square(opaque | blue)};
    // Shares the first image's texture but must not be drawn together with it: the green would
    // then be added on top, and x 40 would show yellow instead of red.
    images[2] = images[0];
    images[1].blend = BlendMode::Additive;
    // Each image covers the ones before it except for a strip 16 wide, where they stay visible.
    for (int i = 0; i < 4; ++i)
        images[i].x = 16 * i;
    drawBothWays(images, [&] {
        EXPECT_THAT(
            (std::array{at(8, 0), at(24, 0), at(40, 0), at(56, 0)}),
            testing::ElementsAre(IsColor(red), IsColor(red | green), IsColor(red), IsColor(blue)));
    });
}

TEST_F(PixelTest, AlphaMultipliesDownTheTreeAndTheOverlayLiesAbove) {
    root.alpha = 0.5;
    QuadBatch& batch = root.add<QuadBatch>();
    // Under both alphas white keeps a quarter, 0x40, over black. The blue square in the overlay is
    // not dimmed by `root`.
    batch.alpha = 0.5;
    batch.add(square(opaque | white));
    stage.overlay().pictures().add<Image>(square(opaque | blue, 8));
    render();
    EXPECT_THAT(at(4, 4), IsColor(blue));
    EXPECT_THAT(at(9, 9), IsColor(0x404040));
}

TEST_F(PixelTest, DrawsMoreQuadsThanSixteenBitIndicesReach) {
    QuadBatch& batch = root.add<QuadBatch>();
    Image dot = square(opaque | white, 1);
    // Each layer has 64 * 64 quads, or 16384 corners, so the first four use up the 65536 that 16
    // bits can number. If the numbers wrapped round, the green layer would draw the first red one
    // again.
    for (const Color layer : {red, red, red, blue, green}) {
        dot.color = layer;
        for (dot.y = 0; dot.y < side; ++dot.y)
            for (dot.x = 0; dot.x < side; ++dot.x)
                batch.add(dot);
    }
    EXPECT_THAT(render(), Each(IsColor(green)));
}

TEST_F(PixelTest, MipmapsAverageFinePatternsWithoutDarkFringes) {
    // One white column in four; the rest is clear. No side is a power of two.
    Bitmap stripes(600, 520);
    for (int x = 0; x < stripes.width(); x += 4)
        stripes.draw(Bitmap(1, stripes.height(), opaque | white), x, 0);
    Image image{Texture(stripes)};
    // Over seven texels shrink into one pixel, so the average has a quarter of white's opacity.
    // Red stays at 0xFF, while green and blue rise to 0x40; if the clear texels counted as black,
    // red would drop.
    image.setScale(1 / 7.3);
    drawBothWays({square(opaque | red), image},
                 [&] { EXPECT_THAT(pixels, Each(IsColor(0xFF4040))); });
}

TEST_F(PixelTest, APartOfASheetShowsNothingOfItsNeighbours) {
    RectanglePacker packer(256, 256, 1);
    for (int id = 0; id < 9; ++id)
        packer.insert(75, 75, id);
    const auto placed = packer.pack();
    for (const auto& [drawnId, drawnRect] : placed) {
        Bitmap sheet(256, 256);
        // The rectangle drawn is green and its neighbours are red, so any red on screen has leaked
        // in from next to it.
        for (const auto& [id, rect] : placed)
            sheet.draw(Bitmap(75, 75, opaque | (id == drawnId ? green : red)), rect.x, rect.y);
        Image image(Texture(sheet).sub(drawnRect));
        image.moveTo(10.45, 10.45);
        // 75 texels shrink to 18 pixels, so each pixel gathers over four texels and could reach
        // across the gap in the sheet. The fractional position puts the edges between whole
        // pixels.
        image.setScale(0.24);
        drawBothWays({image}, [&] {
            EXPECT_THAT(at(19, 19), IsColor(green));
            for (const Color pixel : pixels)
                ASSERT_THAT(pixel & red, IsColor(black));
        });
    }
}

TEST_F(PixelTest, TilesMeetWithoutSeamsOrOverlaps) {
    // At two texels per unit a tile is 256 wide, which is the step between tiles. Its white is
    // half clear, so one layer over black gives 0x80, an overlap about 0xC0 and a seam less.
    Image tile(Texture(Bitmap(512, 512, 0x80FFFFFF), 2));
    std::vector<Image> tiles;
    for (tile.y = -256; tile.y <= 0; tile.y += 256)
        for (tile.x = -256; tile.x <= 0; tile.x += 256)
            tiles.push_back(tile);
    for (const double zoom : {0.35, 0.525, 1.05}) {
        root.setScale(zoom);
        // The four tiles meet at this point, inside the picture. Its x of 31.5 is the centre of a
        // pixel, where rounding decides which tile covers it.
        root.moveTo(31.5, 30 + zoom);
        drawBothWays(tiles, [&] { EXPECT_THAT(pixels, Each(IsColor(0x808080))) << zoom; });
    }
}

TEST_F(PixelTest, ScalesTheStageIntoItsViewportBetweenBlackBars) {
    root.add<Image>(square(opaque | red, 1000)).moveTo(-100, -100);
    // Paints the whole target red first, so the bars come out black below only if the next frame
    // clears them.
    render();
    root.add<Image>(square(opaque | green, side / 2));
    // The stage shrinks to half and starts at 16, so the green square, 32 wide, covers 16 to 32.
    gpu.setViewport(16, 16, 32, 32);
    stage.render(gpu);
    gpu.setViewport(0, 0, side, side);
    pixels = gpu.readPixels();
    EXPECT_THAT((std::array{at(16, 16), at(31, 31)}), Each(IsColor(green)));
    EXPECT_THAT((std::array{at(32, 32), at(47, 47)}), Each(IsColor(red)));
    EXPECT_THAT((std::array{at(15, 32), at(48, 32), at(32, 15)}), Each(IsColor(black)));
}

TEST_F(PixelTest, DrawsTheSameAfterTheContextIsLost) {
    // First drawn in the other order, so that the new context gives them each other's names.
    Image& lower = root.add<Image>(square(opaque | red));
    root.add<Image>(square(opaque | green, 8));
    // Hidden for one frame, so that the green square's texture reaches the GPU first. Names kept
    // from the old context would then swap the two pictures.
    lower.visible = false;
    render();
    lower.visible = true;
    const std::vector<std::uint32_t> before = render();

    context.replace();
    // Must follow the replacement, since new GPU objects can be made only in the new context.
    gpu.contextRecreated();
    EXPECT_EQ(render(), before);
    // The second frame draws from what the first one has set up again.
    EXPECT_EQ(render(), before);
}

} // namespace
} // namespace display
