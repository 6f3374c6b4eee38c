#pragma once

#include "display/Geometry.h"

#include <span>
#include <vector>

namespace display {

/// A closed outline.
class Path {
public:
    static Path polygon(std::span<const Point> corners);
    static Path rectangle(const Rect& rect);
    static Path roundedRectangle(const Rect& rect, double radius);
    static Path circle(Point centre, double radius);

    explicit Path(Point start);

    Path& lineTo(Point end);
    Path& quadraticTo(Point control, Point end);
};

} // namespace display
