/*
 * Turns headings the shorter way round and supplies the table behind direction(). Heading::steerTo
 * picks the target and the way, then repeated calls of turn() go through turnToward until the way
 * is None.
 */
#include "gaim/arena/Angles.h"

namespace gaim {

AngleTable::AngleTable() noexcept : entries() {
    for (int i = 0; i < angleSteps; ++i)
        entries[i] = {.angx = std::cos(i * plm), .angy = std::sin(i * plm)};
}

// Filled during static initialization, so initializers of globals in other files must not rely on
// it.
const AngleTable angleTable;

double wrapAngle(double angle) {
    const double rest = std::fmod(angle, pi2);
    if (rest >= 0)
        return rest;
    // A hair below zero would round up to a full turn.
    return rest + pi2 < pi2 ? rest + pi2 : 0;
}

double shortestTurn(double from, double to) {
    const double turn = wrapAngle(to - from);
    // From 0.1 to 6.2 the wrapped difference is 6.1, which becomes about -0.18. An exact half turn
    // stays positive.
    return turn > pi ? turn - pi2 : turn;
}

Turn turnBetween(double from, double to) {
    const double turn = shortestTurn(from, to);
    if (turn == 0)
        return Turn::None;
    return turn < 0 ? Turn::Decreasing : Turn::Increasing;
}

void turnToward(double& angle, Turn& dir, double wanted, double step) {
    if (dir == Turn::None)
        return;
    const double sign = dir == Turn::Decreasing ? -1 : 1;
    angle = wrapAngle(angle + sign * step);
    // A negative result means the target was passed. This holds only if `dir` is the shorter way
    // and the overshoot is under half a turn.
    if (sign * shortestTurn(angle, wanted) < 0) {
        angle = wanted;
        dir = Turn::None;
    }
}

bool Heading::steerTo(double wanted) {
    wanted = wrapAngle(wanted);
    const Turn way = turnBetween(ang, wanted);
    if (way == Turn::None)
        return false;
    dir = way;
    wang = wanted;
    return true;
}

void Heading::turn(double step) {
    if (dir == Turn::None)
        ang = wang;
    else
        turnToward(ang, dir, wang, step);
}

} // namespace gaim
