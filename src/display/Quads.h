#pragma once

#include "display/Pixel.h"
#include "display/Texture.h"
#include "platform/Gpu.h"

namespace display {

/// `alpha` is 0 to 255.
constexpr std::uint32_t vertexColor(Color color, std::uint32_t alpha) {
    return premultiplied(platform::swapRedAndBlue(color), alpha);
}

/// One number for each corner of a quad, all four worked on at once.
using PerCorner = float __attribute__((vector_size(4 * sizeof(float))));

inline platform::Quad quadOf(const Texture& texture, PerCorner x, PerCorner y,
                             std::uint32_t color) {
    const auto [left, top, right, bottom] = texture.coordinates();
    return {{{x[0], y[0], left, top, color},
             {x[1], y[1], right, top, color},
             {x[2], y[2], left, bottom, color},
             {x[3], y[3], right, bottom, color}}};
}

} // namespace display
