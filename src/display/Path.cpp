/*
 * Builds outlines from three kinds of steps: moves, lines and cubic curves. Quadratic curves and
 * round corners are turned into cubic ones, so a reader of the steps needs no other case. Lines
 * and curves start where the last step ended, which makes the order of calls matter.
 */
#include "display/Path.h"

#include <algorithm>
#include <cmath>

namespace display {

namespace {

// How far toward the corner a cubic curve's controls lie when it follows a quarter circle.
constexpr double circleControl = 0.5522847498;

Point between(Point from, Point to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

} // namespace

Path Path::polygon(std::span<const Point> corners) {
    if (corners.empty())
        return {};
    Path path(corners.front());
    for (const Point corner : corners.subspan(1))
        path.lineTo(corner);
    return path;
}

Path Path::rectangle(const Rect& rect) {
    const auto [left, top, right, bottom] = rect;
    return Path(Point{left, top})
        .lineTo({right, top})
        .lineTo({right, bottom})
        .lineTo({left, bottom});
}

Path Path::roundedRectangle(const Rect& rect, double radius) {
    const auto [left, top, right, bottom] = rect;
    // Corners may not overlap: a radius of 3 in a 10 by 4 rectangle becomes 2.
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    const Rect inner = rect.grown(-radius);
    // Each corner starts from the pen, so the line to it comes first. Closing the outline draws
    // the top edge.
    return Path(Point{inner.right, top})
        .roundCorner({right, top}, {right, inner.top})
        .lineTo({right, inner.bottom})
        .roundCorner({right, bottom}, {inner.right, bottom})
        .lineTo({inner.left, bottom})
        .roundCorner({left, bottom}, {left, inner.bottom})
        .lineTo({left, inner.top})
        .roundCorner({left, top}, {inner.left, top});
}

Path Path::circle(Point centre, double radius) {
    return roundedRectangle(Rect::around(centre, 2 * radius, 2 * radius), radius);
}

Path::Path(Point start) {
    moveTo(start);
}

Path& Path::moveTo(Point start) {
    steps_.push_back({Step::Kind::Move, start});
    return *this;
}

Path& Path::lineTo(Point end) {
    steps_.push_back({Step::Kind::Line, end});
    return *this;
}

Path& Path::quadraticTo(Point control, Point end) {
    // The same curve as a cubic: from (0, 0) by (3, 3) to (6, 0) gets the controls (2, 2) and (4,
    // 2).
    return cubicTo(between(pen(), control, 2.0 / 3), between(end, control, 2.0 / 3), end);
}

Path& Path::cubicTo(Point firstControl, Point secondControl, Point end) {
    steps_.push_back({Step::Kind::Curve, end, firstControl, secondControl});
    return *this;
}

Path& Path::roundCorner(Point corner, Point end) {
    // From (0, 0) by (10, 0) to (10, 10) the controls are about (5.52, 0) and (10, 4.48).
    return cubicTo(between(pen(), corner, circleControl), between(end, corner, circleControl), end);
}

} // namespace display
