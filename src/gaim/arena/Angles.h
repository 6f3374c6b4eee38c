#pragma once

#include "gaim/Math.h"

#include <array>

namespace gaim {

constexpr int angleSteps = 65536;
constexpr double pm2 = angleSteps / pi2; ///< From radians to a step of the angle table.
constexpr double plm = pi2 / angleSteps; ///< From a step of the angle table to radians.

/// The cosine and the sine of every step, side by side so that a look-up touches one cache line.
struct AngleTable {
    struct Entry {
        double angx; ///< Cosine.
        double angy; ///< Sine.
    };

    AngleTable() noexcept;

    std::array<Entry, angleSteps> entries;
};

extern const AngleTable angleTable;

inline int angleIndex(double angle) {
    return toInt(angle * pm2) & (angleSteps - 1);
}

/// The unit vector of any angle, from the table.
inline Vec direction(double angle) {
    const auto& [angx, angy] = angleTable.entries[angleIndex(angle)];
    return {angx, angy};
}

/// The same angle in [0, 2 pi).
double wrapAngle(double angle);

/// The shorter way round from one angle to another, in (-pi, pi].
double shortestTurn(double from, double to);

/// The way in which an angle is on the move.
enum class Turn { None = 0, Decreasing = 1, Increasing = 2 };

/// The shorter way to turn; None when the angles are the same.
Turn turnBetween(double from, double to);

/// Turns `angle` by `step` the way of `dir`. Once past `wanted` it settles there and the turn ends.
void turnToward(double& angle, Turn& dir, double wanted, double step);

/// Where a snake or a prey is heading, in radians.
struct Heading {
    double ang = 0;        ///< The heading.
    double wang = 0;       ///< The wanted heading.
    Turn dir = Turn::None; ///< The way in which `ang` is turning toward `wang`.

    /// Starts to turn the shorter way. False, and nothing changes, when it heads there already.
    bool steerTo(double wanted);

    /// Turns by at most `step`; with no turn under way the wanted heading is taken at once.
    void turn(double step);
};

} // namespace gaim
