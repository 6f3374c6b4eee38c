#pragma once

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace gaim {

using platform::roundHalfUp;
using platform::toInt;

using std::numbers::pi;
constexpr double pih = pi / 2; ///< A quarter turn.
constexpr double pi2 = 2 * pi; ///< A full turn.

/// What a real holds before it is first set. Every comparison with it is false.
constexpr double unset = std::numeric_limits<double>::quiet_NaN();

/// A position or a step; y grows downward.
struct Vec {
    double x = 0;
    double y = 0;

    friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec operator*(Vec v, double factor) { return {v.x * factor, v.y * factor}; }
    Vec& operator+=(Vec step) { return *this = *this + step; }
    Vec& operator-=(Vec step) { return *this = *this - step; }
    bool operator==(const Vec&) const = default;
};

inline double square(double value) {
    return value * value;
}

inline double cube(double value) {
    return value * value * value;
}

inline double lengthSquared(Vec v) {
    return v.x * v.x + v.y * v.y;
}

inline double length(Vec v) {
    return std::sqrt(lengthSquared(v));
}

/// The larger of the two axis distances: the cheap measure that most of the arena's rules use.
inline double axisLength(Vec v) {
    return std::max(std::abs(v.x), std::abs(v.y));
}

/// The sum of the two axis distances.
inline double taxicabLength(Vec v) {
    return std::abs(v.x) + std::abs(v.y);
}

inline double angleOf(Vec v) {
    return std::atan2(v.y, v.x);
}

inline Vec unitVector(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

inline Vec lerp(Vec from, Vec to, double share) {
    return from + (to - from) * share;
}

/// Both coordinates cut to whole numbers.
inline Vec truncated(Vec v) {
    return {std::trunc(v.x), std::trunc(v.y)};
}

/// `value` moved toward `target` by `step`, without overshoot.
inline double approach(double value, double target, double step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

/// Rises from 0 to 1 along half a cosine as `t` does.
inline double easeInOut(double t) {
    return 0.5 * (1 - std::cos(pi * t));
}

/// easeInOut, made steeper by blending in `share` of a second pass.
inline double easeTwice(double t, double share) {
    const double once = easeInOut(t);
    return once + (easeInOut(once) - once) * share;
}

} // namespace gaim
