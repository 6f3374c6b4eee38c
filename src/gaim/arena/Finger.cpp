/*
 * Advances the touch markers by one frame: each glow swells or dies down, each marker fades in or
 * out, and a released one is dropped once its alpha is used up. All rates scale with the frame's
 * ticks.
 */
#include "gaim/arena/Finger.h"

namespace gaim {
namespace {

// Changes in one tick.
constexpr double glowRiseRate = 0.02;
constexpr double glowFallRate = 0.03;
constexpr double pulseRate = 0.22;
constexpr double fadeInRate = 0.03;
constexpr double fadeOutRate = 0.01;
constexpr double hurriedFadeOutRate = 0.06;
constexpr double flightRate = 0.01;

void pulse(Finger& finger, double vfr) {
    // At rest the phase stands still too.
    if (!finger.accel && finger.accel_a <= 0)
        return;
    finger.accel_a = finger.accel ? approach(finger.accel_a, 1, glowRiseRate * vfr)
                                  : approach(finger.accel_a, 0, glowFallRate * vfr);
    finger.accel_fr += pulseRate * vfr;
}

void fade(Finger& finger, double vfr) {
    constexpr double heldAlpha = 0.85;
    if (!finger.dead) {
        finger.a = approach(finger.a, heldAlpha, fadeInRate * vfr);
        return;
    }
    // From 0.85, a current marker fades out in 85 ticks, an older one in about 14.
    finger.dead_fr += flightRate * vfr;
    // An old marker makes way for the new one in a hurry.
    finger.a -= (finger.current ? fadeOutRate : hurriedFadeOutRate) * vfr;
}

} // namespace

void animateFingers(LiveList<Finger>& fingers, bool snakeGlows, const FrameClock& clock) {
    fingers.removeIf([&](Finger& finger) {
        // Older markers keep the boost state they last had.
        if (finger.current)
            finger.accel = snakeGlows;
        pulse(finger, clock.vfr);
        fade(finger, clock.vfr);
        return finger.dead && finger.a <= 0;
    });
}

} // namespace gaim
