/*
 * Small value types for places, sizes and transforms, with y growing downward, so that a Rect's
 * height is bottom less top. Their functions return new values and change nothing in place.
 */
#pragma once

#include <cstdint>

namespace display {

/// 0xRRGGBB.
using Color = std::uint32_t;

constexpr Color white = 0xFFFFFF;
constexpr Color black = 0x000000;

struct Point {
    double x = 0;
    double y = 0;
};

/// All four edges belong to it.
struct Rect {
    // The order matters: rectangles are built and unpacked by position.
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Rect around(Point centre, double width, double height) {
        return Rect{-width / 2, -height / 2, width / 2, height / 2}.moved(centre.x, centre.y);
    }

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool contains(double x, double y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
    // A negative margin shrinks it; more than half the width would put left past right.
    Rect grown(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    Rect moved(double x, double y) const { return {left + x, top + y, right + x, bottom + y}; }
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1;
    double tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// Applies `inner` first.
    Matrix operator*(const Matrix& inner) const {
        // The inner shift goes through the whole outer transform, the other four terms through its
        // linear part: doubling and moving by 5 after a shift of 3 gives 2 * 3 + 5 = 11.
        const Point origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace display
