#include "gaim/arena/Mood.h"

#include "gaim/Backwards.h"

#include <optional>

namespace gaim {
namespace {

/// How far off the straight way out a snake swerves, so that it slides along a body.
constexpr double swerveAngle = 0.26;
constexpr double sideSwitchIntervalMs = 2000;
/// A violent snake aims this far ahead of the player's head.
constexpr double cutOffLead = 95;
/// A snake boosts only when it is longer than this.
constexpr int pointsToSpare = 10;
/// A player no longer than this is left in peace.
constexpr int beginnerPoints = 7;
/// The player's newest points, which they overlook: that is the chance to cut them off.
constexpr std::size_t neckPoints = 2;

// Chances that a calm snake takes to a mood, each time it thinks.
constexpr double violenceChance = 0.3;
constexpr double excitementChance = 0.001;

/// A time of some length, in ms, so that no two snakes keep in step.
struct Spell {
    double shortest;
    int spread;

    double endFrom(double ctm, platform::Random& random) const {
        return ctm + shortest + random.below(spread);
    }
};

constexpr Spell fright{1000, 500};  ///< After a swerve, until it looks for a pellet again.
constexpr Spell pursuit{3000, 500}; ///< Of one pellet.
constexpr Spell violence{4000, 7500};
constexpr Spell excitement{500, 3000};

/// The nearest live point of another snake, if one is near enough to fear.
std::optional<Vec> findObstacle(const Snake& snake, const World& world) {
    double limit = snake.mood.cowardice * (snake.accelerating ? 2 : 1);
    std::optional<Vec> obstacle;
    for (const auto& other : backwards(world.snakes)) {
        if (other.get() == &snake)
            continue;
        auto points = other->livePoints();
        if (world.isPlayer(*other))
            points = points.first(points.size() - std::min(points.size(), neckPoints));
        for (const SnakePoint& point : backwards(points)) {
            if (const double gap = axisLength(point.position() - snake.head()); gap < limit) {
                limit = gap;
                obstacle = point.position();
            }
        }
    }
    return obstacle;
}

void chooseTarget(Snake& snake, const World& world, double ctm, platform::Random& random) {
    Mood& mood = snake.mood;
    const bool targetEaten = mood.target_food && mood.target_food->eaten;
    if (ctm <= mood.change_target_after_mtm && !targetEaten)
        return;

    const std::shared_ptr<Food>* nearest = nullptr;
    double nearestGap = std::numeric_limits<double>::infinity();
    for (const auto& food : backwards(world.foods)) {
        const double gap = axisLength(food->position() - snake.head());
        if (!food->eaten && gap < nearestGap) {
            nearest = &food;
            nearestGap = gap;
        }
    }
    if (nearest) {
        mood.target_food = *nearest;
        mood.change_target_after_mtm = pursuit.endFrom(ctm, random);
    }
}

/// One gate serves all snakes, and it opens the sooner the longer the player is.
void updateViolence(Snake& snake, World& world, double ctm, platform::Random& random) {
    constexpr double truceMs = 16000;
    constexpr double truceCutPerPointMs = 25;
    Mood& mood = snake.mood;
    double& gate = world.timers.allow_violence_after_tm;
    const int playerLead = world.snake->sct - beginnerPoints;
    if (mood.violent) {
        mood.violent = ctm <= mood.stop_violence_after_tm;
    } else if (snake.sct > pointsToSpare && playerLead > 0 && ctm > gate &&
               random.chance(violenceChance)) {
        gate = ctm + truceMs - truceCutPerPointMs * playerLead;
        mood.violent = true;
        mood.stop_violence_after_tm = violence.endFrom(ctm, random);
    }
}

void updateExcitement(Snake& snake, double ctm, platform::Random& random) {
    Mood& mood = snake.mood;
    if (mood.excited) {
        mood.excited = ctm <= mood.stop_excitement_after_tm;
    } else if (snake.sct > pointsToSpare && random.chance(excitementChance)) {
        mood.excited = true;
        mood.stop_excitement_after_tm = excitement.endFrom(ctm, random);
    }
}

double aim(const Snake& snake, std::optional<Vec> obstacle, const Snake& player) {
    const Mood& mood = snake.mood;
    if (obstacle)
        return angleOf(snake.head() - *obstacle) +
               (mood.avoidance_dir == 1 ? swerveAngle : -swerveAngle);
    if (mood.violent)
        return angleOf(player.head() + unitVector(player.ang) * cutOffLead - snake.head());
    const Vec goal = mood.target_food ? mood.target_food->position() : player.head();
    return angleOf(goal - snake.head());
}

void think(Snake& snake, World& world, const FrameClock& clock, platform::Random& random) {
    Mood& mood = snake.mood;
    const auto obstacle = findObstacle(snake, world);
    if (obstacle)
        mood.change_target_after_mtm = fright.endFrom(clock.ctm, random);
    else if (clock.due(mood.last_avoidance_dir_change_mtm, sideSwitchIntervalMs))
        mood.avoidance_dir = mood.avoidance_dir == 1 ? 2 : 1;

    chooseTarget(snake, world, clock.ctm, random);
    updateViolence(snake, world, clock.ctm, random);
    updateExcitement(snake, clock.ctm, random);
    snake.accelerating = mood.violent || mood.excited;
    if (snake.steerTo(aim(snake, obstacle, *world.snake)))
        snake.eang = snake.wang;
}

} // namespace

void steerFakeSnakes(World& world, const FrameClock& clock, platform::Random& random) {
    for (const auto& snake : backwards(world.snakes))
        if (!world.isPlayer(*snake))
            think(*snake, world, clock, random);
}

} // namespace gaim
