/*
 * Paints small bitmaps in code, each function returning a new one and keeping no state. Flat
 * shapes are paths filled through a Canvas, while the eye, its pupil and the shadow are computed
 * pixel by pixel from the distance to a centre. Later fills cover earlier ones, so the order of
 * calls in a chain matters.
 */
#include "gaim/render/Recipes.h"

#include "display/Canvas.h"
#include "gaim/Math.h"

#include <array>

namespace gaim::recipes {
namespace {

using display::Canvas;
using display::Path;
using display::Point;

// Channels run from 0 to 255 and are clamped, so a shade may overshoot at either end. The first
// one shifted in ends up highest: (255, 28, 83, 128) gives 0xFF1C5380.
Bitmap::Argb argb(double alpha, double red, double green, double blue) {
    Bitmap::Argb packed = 0;
    for (const double channel : {alpha, red, green, blue}) {
        const Bitmap::Argb byte = std::clamp(toInt(roundHalfUp(channel)), 0, 255);
        packed = packed << 8 | byte;
    }
    return packed;
}

/// A square whose every pixel is `shade(its distance from the centre)`.
template <class Shade>
Bitmap radial(int side, Vec centre, Shade shade) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            bitmap.setPixel(x, y, shade(length({x - centre.x, y - centre.y})));
    return bitmap;
}

/// A band along a circle that widens from nothing, and ends in an arrowhead.
Path curvedArrow() {
    constexpr int steps = 200;
    constexpr int headStart = 150;
    constexpr double radius = 50;
    const auto edge = [](int k, double side) {
        // The half width grows to nearly 6 at step 149, jumps to 17 at step 150 to form the barbs,
        // and shrinks to 0 at the tip.
        const double halfWidth =
            k < headStart ? 8.0 * k / steps : 17.0 * (steps - k) / (steps - headStart);
        const Vec place = unitVector(0.8 * pi * k / steps) * (radius + side * halfWidth);
        return Point{place.x, place.y};
    };

    Path path(edge(0, 1));
    for (int k = 1; k <= steps; ++k)
        path.lineTo(edge(k, 1));
    // Returns along the inner edge. Step 0 is left out because the band has no width there, so it
    // would repeat the starting point.
    for (int k = steps; k > 0; --k)
        path.lineTo(edge(k, -1));
    return path;
}

} // namespace

Bitmap disc(int side, double radius, Color color) {
    Bitmap bitmap(side, side);
    Canvas(bitmap).fill(Path::circle({side / 2.0, side / 2.0}, radius), color);
    return bitmap;
}

Bitmap framed(const Bitmap& picture, int width, int height, int offset) {
    Bitmap bitmap(width, height);
    bitmap.draw(picture, offset, offset);
    return bitmap;
}

Bitmap captioned(const Bitmap& picture, std::string_view caption, const display::Font& font) {
    constexpr double scale = 0.75;
    constexpr int captionStrip = 30;
    constexpr display::TextStyle style{
        .size = 20, .color = 0xCCFFCC, .align = display::Align::Centre};

    Bitmap bitmap(toInt(std::ceil(scale * picture.width())),
                  toInt(std::ceil(scale * picture.height())) + captionStrip);
    // The scale belongs to this Canvas alone; the caption goes through new ones and keeps its full
    // size.
    Canvas(bitmap).scale(scale).drawBitmap(picture);

    const auto lines = font.wrap(caption, style.size, bitmap.width() - 24);
    const double lineHeight = font.lineHeight(style.size);
    // The block of lines ends 10 pixels above the bottom and grows upward. The strip is a fixed 30
    // pixels, so a long caption reaches into the picture.
    double y = bitmap.height() - (static_cast<double>(lines.size()) * lineHeight + 10);
    for (const std::string& line : lines) {
        Canvas(bitmap).drawText(font, line, {bitmap.width() / 2.0, y}, style);
        y += lineHeight;
    }
    return bitmap;
}

Bitmap plainBackdrop() {
    return {32, 32, 0xFF201838};
}

Bitmap borderStrip() {
    return {64, 16, 0xFF440000};
}

Bitmap steeringArrow() {
    constexpr std::array<Point, 7> corners{
        {{6, 21.12}, {6, 42.88}, {32, 39.68}, {32, 57.6}, {58, 32}, {32, 6.4}, {32, 24.32}}};
    const Path arrow = Path::polygon(corners);
    Bitmap bitmap(84, 84);
    // The fill covers the inner half of the stroke, and leaves the outer half as a rim.
    Canvas(bitmap).translate(10, 10).stroke(arrow, display::black, 9).fill(arrow, display::white);
    return bitmap;
}

Bitmap alertBadge() {
    constexpr std::array<Point, 4> bar{{{-11, -26}, {11, -26}, {6, 9}, {-6, 9}}};
    Bitmap bitmap = disc(84, 30, 0xFF3030);
    // The bar and the dot are given around the badge's centre, which the shift puts at (42, 42).
    Canvas(bitmap)
        .translate(42, 42)
        .scale(0.8)
        .fill(Path::polygon(bar), display::white)
        .fill(Path::circle({0, 21}, 8), display::white);
    return bitmap;
}

Bitmap spinner() {
    const Path arrow = curvedArrow();
    Bitmap bitmap(170, 170);
    // Each arrow sweeps 0.8 pi, or 144 degrees, so the copy turned by half a circle leaves a gap
    // of 36 degrees after each tip.
    Canvas(bitmap)
        .translate(85, 85)
        .fill(arrow, display::white)
        .rotate(pi)
        .fill(arrow, display::white);
    return bitmap;
}

Bitmap minimap() {
    constexpr double middle = minimapSide / 2.0;
    constexpr Color lighter = 0x50535B;
    const Bitmap plain = disc(minimapSide, minimapRadius, 0x303238);
    Bitmap bitmap = plain;
    Canvas(bitmap)
        .fill(Path::rectangle({middle, 0, minimapSide, middle}), lighter)
        .fill(Path::rectangle({0, middle, middle, minimapSide}), lighter);
    // The rectangles also paint the corners outside the disc; taking back the plain disc's alpha
    // cuts them off and keeps its smooth rim.
    bitmap.copyAlpha(plain);
    return bitmap;
}

Bitmap bigEye() {
    constexpr double radius = 32;
    constexpr double softRim = 3;
    return radial(64, {radius, radius}, [](double distance) {
        const double depth = 1.06 * std::abs(radius - distance) / radius - 0.06;
        // Near the rim depth falls below 0, where pow with a fractional exponent would give NaN.
        // Light there is 0.25, and near the centre it exceeds 1, which argb clamps.
        const double bulge = depth < 0 ? 0 : 1.35 * std::pow(depth, 0.35);
        const double light = bulge + 0.25 * (1 - bulge);
        // Opaque up to distance 29, half clear at 30.5 and gone from 32 on.
        return argb(255 * (radius - distance) / softRim, 72 * light, 255 * light, 116 * light);
    });
}

Bitmap bigPupil() {
    constexpr double radius = 24;
    return radial(48, {radius, radius}, [](double distance) {
        const double alpha = 255 * (radius - distance);
        // Black up to distance 12, then brighter toward the rim: 0.4 at 18 and 0.8 at 24.
        const double iris = 0.8 * (1 - 2 * std::abs(radius - distance) / radius);
        return iris <= 0 ? argb(alpha, 0, 0, 0)
                         : argb(alpha, 28 + 59 * iris, 83 + 85 * iris, 128 + 110 * iris);
    });
}

Bitmap shadowRing() {
    return radial(110, {55, 60}, [](double distance) {
        // Darkest at distance 29 and fading over 20 pixels to both sides; at 39 alpha is 127.
        const double faded = std::min(1.0, std::abs(distance - 29) * 0.05);
        return argb(std::floor(255 * (1 - faded)), 0, 0, 0);
    });
}

Bitmap antennaLink() {
    // The points at x 54 and 0 only pull the curves, so the round ends reach just x 49 and 5.
    Path capsule({10, 0});
    capsule.lineTo({44, 0}).quadraticTo({54, 10}, {44, 20});
    capsule.lineTo({10, 20}).quadraticTo({0, 10}, {10, 0});
    const display::LinearGradient sheen{
        .from = {0, 0},
        .to = {0, 20},
        .stops = {{0, 0x404040}, {107.0 / 255, 0xFFFFFF}, {148.0 / 255, 0xFFFFFF}, {1, 0x404040}}};
    Bitmap bitmap(54, 20);
    Canvas(bitmap).fill(capsule, sheen);
    return bitmap;
}

} // namespace gaim::recipes
