/*
 * Keeps two measures of a slow line: `lag_mult`, which shrinks while a pong is overdue, and `etm`,
 * the lateness gathered from the gaps between messages. `catchUp` turns both into a distance.
 */
#include "gaim/net/Lag.h"

#include <utility>

namespace gaim {
namespace {

constexpr double pingIntervalMs = 300;
constexpr double pongOverdueMs = 500;

// Changes of the lag factor in one frame.
constexpr double slowDownFactor = 0.85;
constexpr double slowestPace = 0.01;
constexpr double recoveryStep = 0.05;

// One stalled message says little about the line.
constexpr double mostLatenessPerMessage = 50;
constexpr double decayPerTick = 0.993;

} // namespace

void Lag::pace(FrameClock& clock, double now) {
    if (wfpr && now - last_ping_mtm > pongOverdueMs)
        lagging = true;
    // While lagging, 1 becomes 0.85, then 0.7225, and so on down to 0.01.
    clock.lag_mult = lagging ? std::max(slowestPace, clock.lag_mult * slowDownFactor)
                             : approach(clock.lag_mult, 1, recoveryStep);
    etm *= clock.lag_mult;
}

bool Lag::pingIsDue(const FrameClock& clock) {
    if (wfpr || !clock.due(last_ping_mtm, pingIntervalMs))
        return false;
    wfpr = true;
    return true;
}

void Lag::gotPong(const FrameClock& clock) {
    wfpr = false;
    if (std::exchange(lagging, false))
        etm *= clock.lag_mult;
}

void Lag::timeArrival(double now, int sentAfter) {
    // A gap of 130 ms where the server left 100 adds 30. The first message has no gap to measure
    // and adds nothing.
    if (cptm)
        etm += std::clamp(now - *cptm - sentAfter, -mostLatenessPerMessage, mostLatenessPerMessage);
    cptm = now;
}

void Lag::decay(const FrameClock& clock) {
    etm *= std::pow(decayPerTick, clock.vfrb);
}

double Lag::catchUp(double sp, const FrameClock& clock) const {
    return distanceCovered(sp, etm / msPerTick) * clock.lag_mult;
}

} // namespace gaim
