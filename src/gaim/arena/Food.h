#pragma once

#include "gaim/arena/Angles.h"
#include "gaim/arena/SmoothingRing.h"

#include <memory>

namespace gaim {

struct Snake;

/// A square of the arena.
struct Sector {
    int sx = 0; ///< Column.
    int sy = 0; ///< Row.

    static Sector at(Vec place, int sector_size) {
        return {toInt(place.x / sector_size), toInt(place.y / sector_size)};
    }

    bool operator==(const Sector&) const = default;
};

/// The settled pellets of one sector, which are drawn together and cost nothing from frame to
/// frame. It serves another sector once its own is empty.
struct FoodBatch {
    Sector sector;
    double xx = 0, yy = 0;     ///< Top left corner of the sector.
    double xx2 = 0, yy2 = 0;   ///< Its bottom right corner.
    int count = 0;             ///< Number of its pellets.
    bool used = false;         ///< It serves a sector.
    bool regenerating = false; ///< A pellet has left it, so the rest must be drawn anew.
};

/// What pellets and prey share: they grow in, and in the end slide into a snake's mouth.
struct Edible {
    double xx = 0, yy = 0; ///< Position.
    double sz = 0;         ///< Size.
    int cv = 0;            ///< Colour number.
    double fr = 0;         ///< Fade-in, 0 to 1.
    double rad = 0;        ///< Scale at which it is drawn while it grows in or is eaten.
    bool eaten = false;
    std::weak_ptr<const Snake> eaten_by;
    double eaten_fr = 0; ///< How far it has been swallowed, 0 to 1.

    Vec position() const { return {xx, yy}; }

    void moveTo(Vec place) {
        xx = place.x;
        yy = place.y;
    }

    void slideInto(const std::shared_ptr<const Snake>& eater) {
        eaten = true;
        eaten_by = eater;
        eaten_fr = 0;
    }
};

/// A pellet.
struct Food : Edible {
    Sector sector;
    double rsp = 1;   ///< Speed of the fade-in: 1, or 2 for one that a snake dropped.
    double lrrad = 0; ///< Its `rad` when it was eaten.
    FoodBatch* food_batch = nullptr; ///< Its sector's batch, from settling until it is eaten.
    bool stamped = false;            ///< It has been drawn into that batch.
};

/// Food that flees. Only a game server makes any.
struct Prey : Edible, Heading {
    int id = 0;
    double sp = 0;                 ///< Speed, in arena units for 4 ticks.
    SmoothingRing<rfas, Vec> fxys; ///< Smooths the jumps of its position.
};

} // namespace gaim
