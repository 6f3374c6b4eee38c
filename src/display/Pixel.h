#pragma once

#include <algorithm>
#include <cstdint>

namespace display {

/// Multiplies the three low bytes of `color` by `alpha` / 255, rounded, and puts `alpha` on top.
constexpr std::uint32_t premultiplied(std::uint32_t color, std::uint32_t alpha) {
    // Two bytes at a time; (n + n / 256) / 256 is n / 255 without a division.
    const auto scaled = [alpha](std::uint32_t evenBytes) {
        const std::uint32_t n = evenBytes * alpha + 0x800080;
        return (n + (n >> 8 & 0xFF00FF)) >> 8 & 0xFF00FF;
    };
    return alpha << 24 | scaled(color >> 8 & 0xFF) << 8 | scaled(color & 0xFF00FF);
}

constexpr std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0)
        return 0;
    const auto channel = [=](int shift) {
        return std::min(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace display
