/*
 * Stocks a local run with pellets and turns the eaten ones into growth. Pellets appear around the
 * player, behind a boosting tail or along a crashed body, and go when they are swallowed or left
 * behind. Eating and boosting both change fam, the fullness that advanceBody later trades for a
 * body point. The functions that place or cull pellets around the player need world.snake to be
 * set.
 */
#include "gaim/arena/Pellets.h"

#include "gaim/Backwards.h"
#include "gaim/arena/Body.h"
#include "gaim/arena/Edibles.h"

namespace gaim {
namespace {

constexpr int pelletColors = 9;
constexpr int deathPelletColors = 8;
constexpr double deathPelletSize = 16;

/// No pellet is further from the player than this, on either axis.
constexpr double pelletRange = 1600;

constexpr double boostDropIntervalMs = 150;
constexpr double boostCost = 0.16; ///< Food that each drop costs.

/// The food in a pellet goes by its area; one unit makes a point of a small snake.
constexpr double foodPerSquareSize = 25.0 / 7845;

/// Mostly near 0, now and then near 1.
double mostlySmall(platform::Random& random) {
    // A draw of 0.5 gives only about 0.18.
    return std::pow(random.next(), 2.5);
}

/// Uniform in a square of that side about the origin.
Vec scatter(double side, platform::Random& random) {
    return Vec{random.next() - 0.5, random.next() - 0.5} * side;
}

void growPellet(World& world, Vec place, int color, const ArenaRules& rules,
                platform::Random& random) {
    constexpr double smallest = 2;
    constexpr double sizeSpread = 14.5;
    // Truncated before the border test, so that the place tested is the one used. A place outside
    // is dropped without another try.
    place = truncated(place);
    if (rules.withinBorder(place))
        newFood(world, place, smallest + sizeSpread * mostlySmall(random), FadeIn::Slow, color,
                rules);
}

void eatAtMouth(World& world, const std::shared_ptr<Snake>& snake, const ArenaRules& rules) {
    constexpr double mouthRadius = 40; // At size 1.
    // Eating is tested only ten times a second, so a faster snake reaches further ahead.
    const double ahead = (0.36 * snake->lsz + 31) * snake->sp / 4.8;
    const Vec mouth = snake->head() + unitVector(snake->ang) * ahead;
    // Compared squared, which saves a root. The reach itself grows as the root of sc13: 40 at size
    // 1, about 128 at size 6.
    const double reachSquared = square(mouthRadius) * snake->sc13;

    for (const auto& food : backwards(world.foods)) {
        // Without the eaten test, one pellet could feed twice.
        if (food->eaten || lengthSquared(food->position() - mouth) >= reachSquared)
            continue;
        swallow(*food, snake);
        // A pellet of size 16 holds 256 * 25 / 7845, about 0.82 food. Growth then scales this by
        // length, and fam may pass 1 here.
        const double nourishment = square(food->sz) * foodPerSquareSize;
        snake->fam += rules.tables.growth(snake->sct + snake->fam) * nourishment;
        snl(world, *snake);
    }
}

void dropFromTail(World& world, const Snake& snake, const ArenaRules& rules,
                  platform::Random& random) {
    constexpr double smallest = 3;
    const Vec tail = truncated(snake.livePoints().front().position());
    if (!rules.withinBorder(tail))
        return;
    const int color = random.below(pelletColors);
    // Sizes run from 3 to 4, so a dropped pellet holds at most about 0.05 food, a third of what
    // the drop costs.
    newFood(world, tail, smallest + mostlySmall(random), FadeIn::Fast, color, rules);
}

void payForBoost(World& world, Snake& snake, const ArenaRules& rules, const View& view,
                 platform::Random& random) {
    constexpr double fullnessForADrop = 0.14;
    const bool canShrink = snake.sct > fewestPoints;
    if (canShrink || snake.fam >= fullnessForADrop)
        dropFromTail(world, snake, rules, random);

    snake.fam -= boostCost * rules.tables.growth(snake.sct + snake.fam);
    // Paying with a point refills fam: if 0.05 was left and the charge is 0.144, it falls to
    // -0.094 and comes back as about 0.906. A snake that cannot shrink ends its boost instead.
    if (snake.fam <= 0 && canShrink) {
        // Just short of a whole point, or it would grow straight back.
        snake.fam += 0.999999999;
        shrink(snake, rules, view);
    } else if (snake.fam <= 0) {
        snake.fam = 0;
        snake.accelerating = false;
    }
    snl(world, snake);
}

} // namespace

int scatterFirstPellets(World& world, const ArenaRules& rules, platform::Random& random) {
    constexpr int tries = 100;
    int color = 0;
    for (int i = 0; i < tries; ++i) {
        color = random.below(pelletColors);
        // The scatter reaches 800 from the head on either axis, half of the range at which pellets
        // are culled.
        growPellet(world, world.snake->head() + scatter(pelletRange, random), color, rules, random);
    }
    return color;
}

void spawnPellet(World& world, const ArenaRules& rules, platform::Random& random) {
    constexpr int plenty = 150;
    constexpr int scarce = 25;
    constexpr double ringInnerRadius = 300;
    constexpr double ringWidth = 950;
    const double chanceInAFrame = world.foods.cm1() < scarce ? 0.3 : 0.1;
    if (world.foods.cm1() >= plenty || !random.chance(chanceInAFrame))
        return;
    const int color = random.below(pelletColors);
    const Vec way = unitVector(pi2 * random.next());
    // Mostly toward the rim, where nobody sees it appear.
    const double distance = ringInnerRadius + ringWidth * std::pow(random.next(), 0.3);
    // The ring ends at 1250, inside the cull range of 1600, so a new pellet is not removed at
    // once. Half of the draws land beyond about 1070.
    growPellet(world, world.snake->head() + way * distance, color, rules, random);
}

void cullPellets(World& world) {
    const Vec player = world.snake->head();
    removeFoodIf(world,
                 [&](Food& food) { return axisLength(food.position() - player) >= pelletRange; });
}

void feedSnakes(World& world, const ArenaRules& rules, const FrameClock& clock, const View& view,
                platform::Random& random) {
    for (const auto& snake : backwards(world.snakes)) {
        if (snake->dead)
            continue;
        // Eating comes before paying, so food taken now can still cover the boost.
        eatAtMouth(world, snake, rules);
        if (snake->accelerating && clock.due(snake->last_poop_tm, boostDropIntervalMs))
            payForBoost(world, *snake, rules, view, random);
    }
}

void dropDeathPellets(World& world, const Snake& snake, const ArenaRules& rules,
                      platform::Random& random) {
    const auto points = snake.livePoints();
    Vec ahead = snake.head();
    // Walks from the head to the tail, dropping one pellet at the nearer end of each stretch and
    // one at its middle. The oldest point itself gets none, which makes two per live point.
    for (const SnakePoint& point : backwards(points)) {
        for (const Vec spot : {ahead, lerp(ahead, point.position(), 0.5)}) {
            const Vec place = spot + scatter(snake.lsz, random);
            newFood(world, place, deathPelletSize, FadeIn::Fast, random.below(deathPelletColors),
                    rules);
        }
        ahead = point.position();
    }
}

} // namespace gaim
