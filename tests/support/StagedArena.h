#pragma once

#include "support/AppHarness.h"

#include <functional>

// Scenes that are set by hand, where no play would get to them soon.

namespace support {

/// Starts a run with a snake of that many points, and waits until the menu has left.
void startRun(AppHarness& app, int points);

/// Leaves the player alone in the arena, and lets no rival come.
void removeRivals(gaim::World& world);

/// Where a body lies, by the distance behind its head.
using BodyPath = std::function<gaim::Vec(double behind)>;

/// Adds a snake that is all there from its first frame, and heads the way its neck points.
const std::shared_ptr<gaim::Snake>& addSnake(gaim::Main& main, int skin, int points,
                                             const BodyPath& path);

/// The most that a frame ever has to do: 15 boosting snakes of 400 points, each in view from its
/// head to its tail, among 1,000 pellets. The heads race side by side, so none of them dies.
class WorstScene {
public:
    static constexpr int snakeCount = 15;
    static constexpr int pointCount = 400;
    static constexpr int pelletCount = 1000;

    /// After this many frames the camera starts to leave the tails behind.
    static constexpr int lastingFrames = 24;

    /// Launches the app into a run that shows the leaderboard, and sets the scene.
    explicit WorstScene(AppHarness& app);

    /// Sets it anew, and runs until every body point is gliding as it does in a long boost.
    void restart();

    /// Due before every frame: holds the snakes to their lanes, and replaces what they ate.
    void hold();

private:
    void addRacer(int lane);

    AppHarness& app_;
};

} // namespace support
