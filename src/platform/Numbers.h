#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

/// Cuts the fraction toward zero and wraps at 32 bits; not-a-number and the infinities give 0.
/// A plain cast is undefined for all of those, so every cut in the program goes through here.
inline std::int32_t toInt(double value) {
    constexpr double twoTo32 = 4294967296.0;
    if (!(std::abs(value) < twoTo32)) [[unlikely]]
        value = std::isfinite(value) ? std::fmod(value, twoTo32) : 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value));
}

/// Like toInt, but holds a value that does not fit at the nearest end of the range.
inline std::int32_t toIntClamped(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return toInt(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// For a time in ms since the epoch, which outgrows 32 bits. What does not fit here either gives 0.
inline std::int64_t toInt64(double value) {
    return std::abs(value) < 0x1p63 ? static_cast<std::int64_t>(value) : 0;
}

/// The nearest whole number; a half goes upward, also below zero.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace platform
