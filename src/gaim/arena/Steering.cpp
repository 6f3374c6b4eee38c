/*
 * Turns the steering point into a wanted heading, and starts a turn only in frames in which that
 * point has moved.
 */
#include "gaim/arena/Steering.h"

namespace gaim {

double sampleSteering(Steering& steering, ControlMode mode, Snake& snake) {
    // A finger this near to the head gives no direction to speak of.
    constexpr double deadZone = 16;

    // Recording the point makes moved() false until it changes again, even when the dead zone
    // leaves the heading as it was.
    steering.lsxm = steering.xm;
    steering.lsym = steering.ym;
    const Vec point{steering.xm, steering.ym};
    if (mode == ControlMode::JoyStick)
        snake.eang = steering.pushKnob();
    else if (mode == ControlMode::Arrow)
        snake.eang = steering.twang;
    else if (lengthSquared(point) > square(deadZone))
        snake.eang = angleOf(point);
    else
        return wrapAngle(snake.wang);
    return wrapAngle(snake.eang);
}

void steerPlayer(Steering& steering, ControlMode mode, Snake& snake) {
    if (steering.moved())
        snake.steerTo(sampleSteering(steering, mode, snake));
}

} // namespace gaim
