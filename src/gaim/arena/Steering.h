#pragma once

#include "gaim/arena/Snake.h"
#include "gaim/store/Settings.h"

#include <optional>

namespace gaim {

/// What the touches have said about steering. Places are in screen units from the screen's centre.
struct Steering {
    double xm = 0, ym = 0;           ///< The steering point: the touch, or the tip of the arrow.
    double lsxm = 0, lsym = 0;       ///< The steering point as it was last acted on.
    double twang = unset;            ///< The heading that the arrow points at.
    double jsx = unset, jsy = unset; ///< Centre of the joystick.
    std::optional<double> knobAngle; ///< The way its knob is pushed; none while it is centred.

    bool moved() const { return xm != lsxm || ym != lsym; }

    void pointAt(Vec place) {
        xm = place.x;
        ym = place.y;
    }

    /// Pushes the joystick's knob toward the steering point, and gives the angle.
    double pushKnob() { return *(knobAngle = angleOf({xm - jsx, ym - jsy})); }
};

/// Acts on the steering point: turns the snake's eyes, and gives the heading that the player wants,
/// in [0, 2 pi).
double sampleSteering(Steering& steering, ControlMode mode, Snake& snake);

/// Starts the snake's turn, in a frame in which the steering point has moved.
void steerPlayer(Steering& steering, ControlMode mode, Snake& snake);

} // namespace gaim
