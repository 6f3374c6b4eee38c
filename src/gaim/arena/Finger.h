#pragma once

#include "gaim/arena/FrameClock.h"
#include "gaim/arena/LiveList.h"

namespace gaim {

/// The arrow marker of one touch, in the arrow control mode. It starts just ahead of the snake and
/// moves as the finger does. Places are in screen units from the screen's centre.
struct Finger {
    int touch_id = 0;
    Vec touchStart; ///< Where the finger went down.
    Vec tipStart;   ///< Where the arrow was then.
    Vec tip;        ///< Where it is now.
    Vec drawn;      ///< Where it is drawn: eased toward `tip`.

    bool current = true; ///< It is the newest one.
    double a = 0;        ///< Alpha.

    bool dead = false;  ///< Its touch has ended, and it flies off.
    Vec flight = {};    ///< The way it flies.
    double dead_fr = 0; ///< How far it has flown.

    bool accel = false;  ///< The snake is boosting.
    double accel_a = 0;  ///< Strength of the glow that shows it, 0 to 1.
    double accel_fr = 0; ///< Phase of the glow's pulse.

    void release(double heading) {
        dead = true;
        flight = unitVector(heading);
    }
};

/// Fades the markers in and out and pulses their glow; drops those that are gone.
void animateFingers(LiveList<Finger>& fingers, bool snakeGlows, const FrameClock& clock);

} // namespace gaim
