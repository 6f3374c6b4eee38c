#pragma once

#include "support/AppHarness.h"

#include <optional>

namespace support {

/// Plays a run by touch, in whichever control mode is set: toward pellets, away from bodies and the
/// border, with a boost now and then. It takes nothing from the game's random source, so one seed
/// still gives one run.
class TestPlayer {
public:
    explicit TestPlayer(AppHarness& app) : app_(app) {}

    /// Moves the fingers for the next frame. Lifts them while there is no live snake to steer.
    void act();

    /// Acts and steps frames until the snake has died or the time is up. True while it lives.
    bool playFor(double ms);

    // The single moves, for a test that has plans of its own.
    void steer(double heading);
    void boost(bool on);
    void letGo();

private:
    bool alive();
    void putFingerDown();
    void liftFinger();

    AppHarness& app_;
    std::optional<int> finger_;     ///< The touch that steers.
    std::optional<int> boostThumb_; ///< The touch on the boost control.
    gaim::Vec neutral_;             ///< Where the finger would point nowhere.
    gaim::Vec place_;               ///< Where it is.
    bool boosting_ = false;
};

} // namespace support
