#pragma once

#include "gaim/Math.h"

#include <vector>

namespace gaim {

/// One of the points that a snake's body is drawn along.
struct SnakePoint {
    enum class Pace {
        WholeTicks = 1, ///< For a move that a game server made.
        HalfTicks = 2,  ///< For tightening: twice as fast.
    };

    /// A jump of the point that is still being hidden.
    struct Easing {
        Vec shift; ///< From the new place back to the old.
        int age;   ///< Index into the curve `hfas`.
        Pace pace;
    };

    double xx = 0, yy = 0;   ///< Position.
    double fx = 0, fy = 0;   ///< From there to where it is drawn: the sum of the easings.
    double ebx = 0, eby = 0; ///< The step from the point before it, when it was laid.
    double da = 0;           ///< Fade of a dying point; past 1 it is gone.
    bool dying = false;      ///< Shed by the tail: still drawn along, but no longer an obstacle.
    std::vector<Easing> easings = {};

    Vec position() const { return {xx, yy}; }
    Vec drawn() const { return {xx + fx, yy + fy}; }

    /// Draws the point `shift` away from its position, and lets it glide home from there.
    void glideFrom(Vec shift, Pace pace);

    /// Ages the easings by a frame's whole ticks and half-ticks.
    void ease(int vfrb, int vfrb2);
};

/// Keeps faded points for reuse, and with them the memory of their easings.
class SnakePointDeadpool {
public:
    void add(SnakePoint point) { os.push_back(std::move(point)); }

    /// A fresh point at `position`, reached by `step`: the last one added, or else a new one.
    SnakePoint get(Vec position, Vec step);

    int size() const { return static_cast<int>(os.size()); }

private:
    std::vector<SnakePoint> os; ///< The points held, the last added last.
};

} // namespace gaim
