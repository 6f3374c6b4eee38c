/*
 * Keeps the surroundings of the player stocked with computer snakes. A spawn takes a free id and a
 * spot 1200 units from the player's head, then lays a body there point by point; if a point lies
 * beyond the border or close to another snake, it gives up until the next interval. Culling
 * removes snakes with no live point in the far box, which frees their ids and their places among
 * the 15 for later spawns.
 */
#include "gaim/arena/FakeSnakes.h"

#include "gaim/arena/Body.h"

#include <optional>

namespace gaim {
namespace {

constexpr std::size_t mostSnakes = 15;
constexpr double spawnIntervalMs = 700;
constexpr double cullIntervalMs = 1000;
constexpr double spawnDistance = 1200;
/// A new body keeps this far from every other, on one axis at least.
constexpr double spawnClearance = 160;
/// The angle, centred on the way to the player, within which a new snake faces.
constexpr double facingSpread = 0.9;
/// The angle within which its body may bend from head to tail.
constexpr double bendSpread = 3;

// Ids run from 10 to 65009, clear of the player's 1. After 20 taken ids in a row it gives none,
// and the caller skips this spawn.
std::optional<int> freeId(const World& world, platform::Random& random) {
    constexpr int tries = 20;
    constexpr int firstId = 10;
    constexpr int ids = 65000;
    for (int i = 0; i < tries; ++i)
        if (const int id = firstId + random.below(ids); !world.os.contains(id))
            return id;
    return std::nullopt;
}

/// Half of them wear a plain skin.
int randomSkin(platform::Random& random) {
    const int plain = random.below(plainSkins);
    return random.chance(0.5) ? random.below(max_skin_cv + 1) : plain;
}

/// From 2 to 71 points, and mostly few.
int randomLength(platform::Random& random) {
    // Squaring favours small numbers: a draw of 0.5 gives 17 + 2 = 19 points, so about half the
    // snakes are no longer than that.
    return fewestPoints + toInt(70 * square(random.next()));
}

// The distance at which a snake begins to fear another body; findObstacle doubles it during a
// boost.
double randomCowardice(platform::Random& random) {
    constexpr double boldest = 3 * msl;
    constexpr double shyest = 11 * msl;
    return boldest + (shyest - boldest) * random.next();
}

// A point is too close only when it is under 160 away on both axes. The player's body counts too.
bool crowded(const World& world, Vec place) {
    return std::ranges::any_of(world.snakes, [&](const auto& snake) {
        return std::ranges::any_of(snake->livePoints(), [&](const SnakePoint& point) {
            return axisLength(point.position() - place) < spawnClearance;
        });
    });
}

/// Lays a gently winding body from the head outward. Empty where it does not fit.
std::vector<SnakePoint> layBody(World& world, Vec head, double angle, int count,
                                const ArenaRules& rules, platform::Random& random) {
    std::vector<SnakePoint> points;
    Vec place = head;
    for (int i = 0; i < count; ++i) {
        const Vec step = unitVector(angle) * msl;
        place += step;
        // Dividing by the count bounds the whole bend, whatever the length: all turns together
        // stay within 1.5 radians to either side.
        angle += bendSpread * (random.next() - 0.5) / count;
        if (rules.beyondBorder(place) || crowded(world, place))
            return {};
        points.push_back(world.points_dp.get(place, step));
    }
    // Bodies are stored tail first, as layPlayer stores them, but this one was laid from the head.
    std::ranges::reverse(points);
    return points;
}

} // namespace

void spawnFakeSnake(World& world, std::span<const std::string> fake_names, const ArenaRules& rules,
                    const FrameClock& clock, const View& view, platform::Random& random) {
    // The count is tested first, so a full arena leaves the timer unstamped and a freed place can
    // be filled at once. A failed attempt does use up the interval.
    if (world.snakes.size() >= mostSnakes ||
        !clock.due(world.timers.last_fake_snake_creation_tm, spawnIntervalMs))
        return;
    const auto id = freeId(world, random);
    if (!id)
        return;

    const double bearing = pi2 * random.next();
    const int skin = randomSkin(random);
    const Vec head = truncated(world.snake->head() + unitVector(bearing) * spawnDistance);
    const std::string& name = fake_names[random.below(static_cast<int>(fake_names.size()))];
    const int count = randomLength(random);
    const double outward = bearing + facingSpread * (random.next() - 0.5);
    auto points = layBody(world, head, outward, count, rules, random);
    if (points.empty())
        return;

    Snake& snake = *newSnake(world,
                             {.id = *id,
                              .head = head,
                              .skin = skin,
                              .heading = outward + pi,
                              .points = std::move(points)},
                             rules, random);
    snake.nick = name;
    snake.setSpeed(rules.normalSpeed1, rules);
    snake.mood.cowardice = randomCowardice(random);
    fitToBody(world, snake, rules, view);
}

void cullFakeSnakes(World& world, const FrameClock& clock, const View& view) {
    if (!clock.due(world.timers.lcfsbtm, cullIntervalMs))
        return;
    const auto isNear = [&](const SnakePoint& point) {
        return view.farBox.contains(point.position());
    };
    std::erase_if(world.snakes, [&](const auto& snake) {
        if (world.isPlayer(*snake) || std::ranges::any_of(snake->livePoints(), isNear))
            return false;
        // Without this the id would stay taken, and freeId would pass it over.
        world.os.erase(snake->id);
        return true;
    });
}

} // namespace gaim
