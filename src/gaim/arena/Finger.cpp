#include "gaim/arena/Finger.h"

namespace gaim {
namespace {

void pulse(Finger& finger, double vfr) {
    if (!finger.accel && finger.accel_a <= 0)
        return;
    finger.accel_a = finger.accel ? approach(finger.accel_a, 1, 0.02 * vfr)
                                  : approach(finger.accel_a, 0, 0.03 * vfr);
    finger.accel_fr += 0.22 * vfr;
}

void fade(Finger& finger, double vfr) {
    constexpr double heldAlpha = 0.85;
    if (!finger.dead) {
        finger.a = approach(finger.a, heldAlpha, 0.03 * vfr);
        return;
    }
    finger.dead_fr += 0.01 * vfr;
    // An old marker makes way for the new one in a hurry.
    finger.a -= (finger.current ? 0.01 : 0.06) * vfr;
}

} // namespace

void animateFingers(LiveList<Finger>& fingers, bool snakeGlows, const FrameClock& clock) {
    fingers.removeIf([&](Finger& finger) {
        if (finger.current)
            finger.accel = snakeGlows;
        pulse(finger, clock.vfr);
        fade(finger, clock.vfr);
        return finger.dead && finger.a <= 0;
    });
}

} // namespace gaim
