#pragma once

#include "display/Bitmap.h"
#include "display/Font.h"
#include "display/Path.h"

#include <string_view>
#include <vector>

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
};

} // namespace display
