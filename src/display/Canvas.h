#pragma once

#include "display/Bitmap.h"
#include "display/Font.h"
#include "display/Path.h"

#include <memory>
#include <string_view>
#include <vector>

struct _cairo; // NOLINT(bugprone-reserved-identifier): the name is Cairo's.

namespace display {

struct GradientStop {
    double position = 0; ///< 0 to 1.
    Color color = black;
};

struct LinearGradient {
    Point from;
    Point to;
    std::vector<GradientStop> stops;
};

enum class Align { Left, Centre, Right };

/// The share of a line's width that lies before its anchor.
constexpr double shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
}

struct TextStyle {
    double size = 12;
    Color color = black;
    Align align = Align::Left;
};

/// Draws anti-aliased shapes, pictures and text into a bitmap, which must outlive it.
/// The pixels are up to date after every call.
class Canvas {
public:
    explicit Canvas(Bitmap& target);

    /// Each applies to all that is drawn afterwards, inside those made before it.
    Canvas& translate(double x, double y);
    Canvas& scale(double factor);
    Canvas& rotate(double radians);

    Canvas& fill(const Path& path, Color color, double alpha = 1);
    Canvas& fill(const Path& path, const LinearGradient& gradient);

    /// With mitred corners, up to a mitre limit of 16.
    Canvas& stroke(const Path& path, Color color, double width);

    /// Smoothed, with its top left corner at `at`.
    Canvas& drawBitmap(const Bitmap& source, Point at = {});

    /// One line that hangs below `at`, and starts, is centred or ends there.
    Canvas& drawText(const Font& font, std::string_view text, Point at, const TextStyle& style);

private:
    void trace(const Path& path);
    void setColor(Color color, double alpha);

    const Bitmap* target_;
    std::unique_ptr<_cairo, void (*)(_cairo*)> cairo_;
};

} // namespace display
