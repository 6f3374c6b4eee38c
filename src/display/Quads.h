#pragma once

#include "display/Pixel.h"
#include "display/Texture.h"
#include "platform/Gpu.h"

namespace display {

/// `alpha` is 0 to 255.
constexpr std::uint32_t vertexColor(Color color, std::uint32_t alpha) {
    return premultiplied(platform::swapRedAndBlue(color), alpha);
}

/// The texture over the parallelogram that `toTarget` makes of the unit square.
inline platform::Quad quadOf(const Texture& texture, const Matrix& toTarget, std::uint32_t color) {
    const auto vertex = [color](double x, double y, float u, float v) {
        return platform::Vertex{static_cast<float>(x), static_cast<float>(y), u, v, color};
    };
    const auto [left, top, right, bottom] = texture.coordinates();
    const auto [a, b, c, d, x, y] = toTarget;
    return {vertex(x, y, left, top), vertex(x + a, y + b, right, top),
            vertex(x + c, y + d, left, bottom), vertex(x + a + c, y + b + d, right, bottom)};
}

} // namespace display
