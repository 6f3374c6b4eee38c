#pragma once

#include "gaim/arena/Angles.h"
#include "gaim/arena/ArenaRules.h"
#include "gaim/arena/SmoothingRing.h"
#include "gaim/arena/SnakePoint.h"
#include "gaim/skins/Look.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gaim {

struct Food;

/// What a computer-controlled snake is up to. Times are in ms.
struct Mood {
    double cowardice = 0;  ///< It swerves from bodies nearer than this.
    int avoidance_dir = 1; ///< The side to which it swerves: 1 or 2.
    double last_avoidance_dir_change_mtm = 0;
    std::shared_ptr<const Food> target_food; ///< May have left the arena since it was chosen.
    double change_target_after_mtm = 0;
    bool violent = false; ///< Racing to cut the player off.
    double stop_violence_after_tm = 0;
    bool excited = false; ///< Boosting for the fun of it.
    double stop_excitement_after_tm = 0;
};

struct Snake : Heading {
    /// The id of a snake that has left `os`.
    static constexpr int deadId = -1234;

    int id = 0;
    std::string nick;
    Look look;
    Color cs = 0; ///< Its base colour with a little jitter; the name is drawn in it.
    Mood mood;

    // The body
    double xx = 0, yy = 0;       ///< Position of the head, which is ahead of the newest point.
    std::vector<SnakePoint> pts; ///< From the oldest to the newest; the dying ones come first.
    int sct = 0;                 ///< Number of live points.
    double fam = 0;              ///< Fullness: the share of the next point that it has eaten.
    double tl = 0;               ///< True length, in points.
    double cfl = 0;              ///< Drawn length.
    double chl = 0;              ///< Crawl progress from the newest point to the next, 0 to 1.
    double ltipx = 0, ltipy = 0; ///< The tip of the head after the last move.

    // What follows from the number of points
    double sc = 1;              ///< Size: 1 at two points, 6 at most.
    double sc13 = 1;            ///< Size to the power 1.3, for the reach of the mouth.
    double lsz = baseBodyWidth; ///< Width of the body.
    double scang = 1;           ///< Share of the turn rate that its size leaves it.
    double wsep = 0;            ///< Wanted spacing of the drawn segments.
    double sep = 0;             ///< Their spacing, eased toward `wsep`.

    // Speed, in arena units for 4 ticks
    double sp = 2;                  ///< Speed.
    double tsp = 0;                 ///< Shown speed, eased toward `sp`.
    double ssp = 0;                 ///< Speed without boost.
    double fsp = 0;                 ///< The shown speed above which it glows.
    double msp = 0;                 ///< Speed at full boost.
    double spang = 1;               ///< Share of the turn rate that its speed leaves it.
    bool accelerating = false;      ///< It wants to boost.
    double acceleration_amount = 0; ///< How far the boost has ramped up, 0 to 1.
    double last_poop_tm = 0;        ///< When it last paid for its boost, in ms.
    double sfr = 0;                 ///< Phase of the glow that runs along a boosting body.

    // The head as it is drawn
    double ehang = 0;        ///< The way it faces, which places the eyes and the accessory.
    double wehang = 0;       ///< The way it should face: away from the newest point.
    Turn edir = Turn::None;  ///< The way in which `ehang` is turning.
    double ehl = 1;          ///< How far the newest point has taken over from the one before it.
    double eang = 0;         ///< Where the eyes look.
    double rex = 0, rey = 0; ///< Offset of the pupils.

    // Smoothing, fed only while it is in view
    SmoothingRing<lfas> fls;       ///< Of the length.
    SmoothingRing<rfas> fchls;     ///< Of the crawl progress.
    SmoothingRing<rfas, Vec> fxys; ///< Of the head's position, which only a game server makes jump.
    SmoothingRing<afas> fas;       ///< Of the heading; likewise.

    // Coming and going
    bool iiv = false;           ///< Is in view: part of it was in the last drawn frame.
    bool antenna_shown = false; ///< Its antenna has been laid out since it came into view.
    double alive_amt = 0;       ///< Fade-in, 0 to 1.
    bool dead = false;
    double dead_amt = 0; ///< Fade-out, 0 to 1.
    int fnfr = 0;        ///< Ticks for which the player's name has been shown.
    double na = 1;       ///< Alpha of the name.

    Vec head() const { return {xx, yy}; }
    Vec drawnHead() const { return head() + fxys.offset(); }
    double drawnHeading() const { return ang + fas.offset(); }
    bool glowing() const { return tsp > fsp; }

    void moveHeadTo(Vec place) {
        xx = place.x;
        yy = place.y;
    }

    void setSpeed(double speed, const ArenaRules& rules) {
        sp = speed;
        spang = std::min(1.0, speed / rules.spangdv);
    }

    /// The points that are not dying, the oldest first.
    std::span<const SnakePoint> livePoints() const {
        const auto first = std::ranges::partition_point(pts, &SnakePoint::dying);
        return {first, pts.end()};
    }
};

} // namespace gaim
