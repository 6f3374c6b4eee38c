#pragma once

#include "support/AppHarness.h"
#include "support/FakeGpu.h"

#include <map>
#include <string>
#include <vector>

namespace monkey {

/// Does to the app whatever a player and a device can, at random and without sense.
class Monkey {
public:
    /// The seed also picks the screen's shape, the ads on offer and the remote values.
    explicit Monkey(std::uint64_t seed);

    /// Calls `check` after every frame, and stops early when that gives false.
    void abuse(double minutes, const std::function<bool(support::AppHarness&)>& check);

    /// Takes its fingers off, and leaves the app to a sensible player.
    support::AppHarness& letGo();

    /// How often it has brought about each situation worth reaching.
    const std::map<std::string, int>& reached() const { return reached_; }

private:
    struct Finger {
        int touch;
        gaim::Vec place;
    };

    void launch();
    void moveFingers();
    void useKeys();
    void disturbDevice();
    void endRunEarly();
    void noteSituation();

    gaim::Vec somewhere();
    void liftAllFingers();

    platform::SeededRandom dice_;
    support::FakeGpu gpu_;
    support::AppHarness app_;
    std::vector<Finger> fingers_;
    double frenzy_ = 0.1; ///< The chance of a press in a frame.
    std::map<std::string, bool> holding_;
    std::map<std::string, int> reached_;
};

} // namespace monkey
