#pragma once

#include "display/Geometry.h"

#include <span>
#include <vector>

namespace display {

/// A closed outline, or several.
class Path {
public:
    struct Step {
        enum class Kind { Move, Line, Curve };

        Kind kind;
        Point end;
        Point firstControl = {}; ///< Of a cubic curve.
        Point secondControl = {};
    };

    static Path polygon(std::span<const Point> corners);
    static Path rectangle(const Rect& rect);
    static Path roundedRectangle(const Rect& rect, double radius);
    static Path circle(Point centre, double radius);

    Path() = default;
    explicit Path(Point start);

    /// Closes the outline and begins another.
    Path& moveTo(Point start);

    Path& lineTo(Point end);
    Path& quadraticTo(Point control, Point end);
    Path& cubicTo(Point firstControl, Point secondControl, Point end);

    std::span<const Step> steps() const { return steps_; }

private:
    /// A quarter of an ellipse that turns within `corner`.
    Path& roundCorner(Point corner, Point end);

    Point pen() const { return steps_.empty() ? Point{} : steps_.back().end; }

    std::vector<Step> steps_;
};

} // namespace display
