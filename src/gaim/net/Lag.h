#pragma once

#include "gaim/arena/FrameClock.h"

#include <optional>

namespace gaim {

/// Keeps the game in step with a server whose messages come late: it slows game time while a ping
/// goes unanswered, and estimates how far the stream of messages runs behind.
class Lag {
public:
    /// Sets the clock's `lag_mult` for the frame that is about to begin.
    void pace(FrameClock& clock, double now);

    /// Whether to send a ping in this frame. Its pong is then awaited.
    bool pingIsDue(const FrameClock& clock);
    void gotPong(const FrameClock& clock);

    /// A frame has arrived that the server sent `sentAfter` ms after the one before.
    void timeArrival(double now, int sentAfter);

    /// Lets the estimate fade, so that the two clocks cannot drift apart for good.
    void decay(const FrameClock& clock);

    /// How far something at that speed has moved on since the server spoke of it.
    double catchUp(double sp, const FrameClock& clock) const;

private:
    bool wfpr = false;          ///< "Waiting for ping return".
    bool lagging = false;       ///< That pong is overdue.
    double last_ping_mtm = 0;   ///< When the last ping was sent, in ms.
    double etm = 0;             ///< How late the messages run, in ms.
    std::optional<double> cptm; ///< When the last of them arrived.
};

} // namespace gaim
