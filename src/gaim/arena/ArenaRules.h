#pragma once

#include "gaim/Math.h"
#include "gaim/arena/ScoreTables.h"

namespace gaim {

/// Distance from one body point to the next, as they are laid.
constexpr double msl = 42;

/// Width of a snake of size 1.
constexpr double baseBodyWidth = 29;

/// The constants of an arena. A local run sets its own, and so does a game server.
/// Speeds are in arena units for 4 ticks, turn rates in radians a tick.
struct ArenaRules {
    double gameRadius = 16384;   ///< The arena is the disc of this radius about centre().
    double gameRadius98 = unset; ///< The border: heads beyond it die, and nothing is placed there.
    int sector_size = 480;       ///< Side of the squares by which pellets are drawn.
    double spangdv = 4.8;        ///< The speed below which a snake turns more slowly.
    double normalSpeed1 = 4.25;  ///< Base speed.
    double normalSpeed2 = 0.5;   ///< Speed added for each unit of a snake's size.
    double normalSpeed3 = 12;    ///< Speed at full boost.
    double mamu = 0.033;         ///< Turn rate of a snake.
    double mamu2 = 0.028;        ///< Turn rate of a prey.
    double cst = 0.43;           ///< Share of its gap that a body point closes when tightened.
    double bsep = 8.5;           ///< Spacing of the drawn segments of a snake of size 1.
    ScoreTables tables;

    void setRadius(double radius) {
        gameRadius = radius;
        gameRadius98 = 0.98 * radius;
    }

    Vec centre() const { return {gameRadius, gameRadius}; }
    bool withinBorder(Vec place) const { return length(place - centre()) < gameRadius98; }
    bool beyondBorder(Vec place) const { return length(place - centre()) > gameRadius98; }
};

} // namespace gaim
