#pragma once

#include "gaim/Math.h"

namespace gaim {

constexpr double msPerTick = 8;

/// How far something gets in that many ticks: a speed is in arena units for 4 of them.
inline double distanceCovered(double speed, double ticks) {
    return speed * ticks / 4;
}

/// Game time. Continuous motion scales with `vfr`; smoothing rings step by `vfrb`.
struct FrameClock {
    explicit FrameClock(double now) : ltm(now) {}

    double ctm = unset;  ///< Time of this frame, in ms.
    double ltm;          ///< Time of the frame before.
    double vfr = 0;      ///< Ticks this frame lasts; 0 outside a frame.
    int vfrb = 0;        ///< Whole ticks crossed in this frame; 0 outside a frame.
    int vfrb2 = 0;       ///< Whole half-ticks crossed in this frame.
    double fr = 0;       ///< Ticks since start-up.
    int ccfr = 0;        ///< Frames since start-up, counted up to `settlingFrames`.
    double lag_mult = 1; ///< Slows game time while a game server is late with its answer.

    /// Touches count only after this many frames.
    static constexpr int settlingFrames = 8;

    void beginFrame(double now, bool localRun);
    void endFrame();

    /// Whether more than `interval` ms have passed since `stamp`; if so, it is stamped anew.
    bool due(double& stamp, double interval) const;
};

} // namespace gaim
