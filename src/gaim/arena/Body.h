#pragma once

#include "gaim/arena/View.h"
#include "gaim/arena/World.h"
#include "platform/Random.h"

// Making a snake, and keeping its size and length in step with its body points.

namespace gaim {

/// No snake of a local run is shorter than this.
constexpr int fewestPoints = 2;

struct SnakeBirth {
    int id = 0;
    Vec head;
    int skin = 0;
    double heading = 0;
    std::vector<SnakePoint> points = {}; ///< The tail first.
    platform::ByteView customSkin = {};
};

/// Puts a snake of size 1 at the front of `snakes`, and into `os`.
const std::shared_ptr<Snake>& newSnake(World& world, SnakeBirth birth, const ArenaRules& rules,
                                       platform::Random& random);

/// Gives a new snake the size and the length of its points, without easing into them.
void fitToBody(World& world, Snake& snake, const ArenaRules& rules, const View& view);

/// Derives the snake's size, and all that follows from it, from its number of points.
void setSnakeScale(Snake& snake, const ArenaRules& rules, const View& view);

/// Sets the size to `sc`, whatever the number of points.
void setSnakeSize(Snake& snake, double sc, const ArenaRules& rules, const View& view);

/// "Set new length": to be called after `sct` or `fam` changed.
void snl(World& world, Snake& snake);

/// Lets the oldest live point start dying. False when none is left.
bool shedTailPoint(Snake& snake);

/// Takes one point off the snake's length.
void shrink(Snake& snake, const ArenaRules& rules, const View& view);

/// Appends a new newest point at `place`.
SnakePoint& layPoint(World& world, Snake& snake, Vec place);

/// Pulls every point but the `fixedPoints` newest toward the one ahead of it, so that a body cuts
/// its corners and a coil closes in.
void tighten(Snake& snake, int fixedPoints, double cst);

/// Starts the crawl over, at `chl`, from a point that has just been laid.
void restartCrawl(Snake& snake, double chl);

/// Starts the death fade, and frees the snake's id.
void kill(World& world, Snake& snake);

} // namespace gaim
