#pragma once

#include "support/FakeGpu.h"
#include "support/StagedArena.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace gaim {

/// A quad as it reaches the GPU.
struct Drawn {
    std::string what; ///< "ground", "pellet", "cell", "text", ...
    const TextureRecord* record;
    Vec at;       ///< Its middle, in screen units from the centre of the screen.
    double width; ///< In screen units.
    double rotation;
    double alpha;
    bool additive;
};

using Picture = std::vector<Drawn>;

/// The quads of one kind.
Picture only(const Picture& picture, const std::string& what);

/// The kinds in the order drawn, each named once for as long as it repeats.
std::vector<std::string> layersOf(const Picture& picture);

/// An empty arena in which no time passes, so that it shows just what the test has set up.
class StillLife : public testing::Test {
protected:
    StillLife();

    /// Adds a straight snake that heads to the right.
    Snake& addSnake(Vec head, int skin, int points = 10);

    /// The same, as the one that the camera follows, at once at the zoom for its length.
    Snake& addPlayer(int skin, int points = 10);

    /// Redraws, and tells what that comes to, from the bottom up.
    Picture draw();

    /// Where a place in the arena is on the screen.
    Vec onScreen(Vec place) { return (place - main().view.centre()) * main().view.gsc; }

    Main& main() { return app.main(); }

    support::FakeGpu gpu;
    support::AppHarness app;
    Vec centre; ///< Of the arena.
};

MATCHER_P(IsAt, place, "") {
    *result_listener << "at " << arg.at.x << ", " << arg.at.y << " for " << place.x << ", "
                     << place.y;
    return length(arg.at - place) < 0.05;
}

} // namespace gaim
