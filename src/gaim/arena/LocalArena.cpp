/*
 * Runs an arena without a server, and the small preview scene of the choosers. For a run, the
 * local rules are set first, enterArena then places the player and the first pellets, and
 * simulateArena is called each frame before the snakes move. The preview has its own pair: one
 * call lays a single snake, the other bends it every frame.
 */
#include "gaim/arena/LocalArena.h"

#include "gaim/arena/Body.h"
#include "gaim/arena/FakeSnakes.h"
#include "gaim/arena/Mood.h"
#include "gaim/arena/Motion.h"
#include "gaim/arena/Pellets.h"

namespace gaim {
namespace {

constexpr int playerId = 1;

/// Makes the player's snake, with its points at `start` + `step`, + 2 `step`, and so on.
Snake& layPlayer(World& world, SnakeBirth birth, Vec start, Vec step, int points,
                 const ArenaRules& rules, platform::Random& random) {
    birth.id = playerId;
    // Points go in tail first. The last one lands at start + step * points, so the caller picks
    // the start to suit its head.
    for (int k = 1; k <= points; ++k)
        birth.points.push_back(world.points_dp.get(start + step * k, step));
    world.snake = newSnake(world, std::move(birth), rules, random);
    return *world.snake;
}

} // namespace

// To be called before enterArena, which takes the centre and the starting speed from these rules.
// The radius is exactly 48 sectors.
void applyLocalRules(ArenaRules& rules) {
    rules.setRadius(21600);
    rules.sector_size = 450;
    rules.spangdv = 4.8;
    rules.normalSpeed1 = 5.39;
    rules.normalSpeed2 = 0.4;
    rules.normalSpeed3 = 14;
    rules.mamu = 0.033;
    rules.mamu2 = 0.028;
    rules.cst = 0.43;
    rules.tables.setMscps(411);
}

void enterArena(World& world, Leaderboard& board, View& view, const Entrant& entrant,
                const ArenaRules& rules, platform::Random& random) {
    constexpr int crowd = 500;
    constexpr int crowdSpread = 32;
    board.rank = crowd;
    // Gives 484 to 515, inside the band in which driftPlayerCount lets the number wander.
    board.snake_count = crowd - crowdSpread / 2 + random.below(crowdSpread);

    // The head lies next to the centre and faces it; the body trails behind, away from it.
    const double heading = pi2 * random.next();
    const Vec step = unitVector(heading) * msl;
    const Vec head = rules.centre() - step;
    // With 2 points the body lies at head - step and at the head itself.
    Snake& snake = layPlayer(
        world,
        {.head = head, .skin = entrant.skin, .heading = heading, .customSkin = entrant.customSkin},
        head - step * entrant.points, step, entrant.points, rules, random);
    snake.nick = entrant.nick;
    snake.setSpeed(rules.normalSpeed1, rules);
    fitToBody(world, snake, rules, view);
    view.jumpTo(snake.head());

    board.fake_me().n = entrant.nick;
    // This call also lays the pellets; the colour number is only what it returns.
    board.fake_me().cv = scatterFirstPellets(world, rules, random);
}

void simulateArena(World& world, Leaderboard& board, const ArenaRules& rules,
                   const FrameClock& clock, const View& view, platform::Random& random) {
    // Moods are rolled once per thinking step, so changing this interval also changes how often
    // snakes turn violent or excited.
    constexpr double slowStepMs = 100;

    spawnPellet(world, rules, random);
    // Culling goes before spawning, so that a place freed now can be filled in the same frame.
    cullFakeSnakes(world, clock, view);
    updateLeaderboard(board, world, rules.tables, clock, random);
    if (clock.due(world.timers.lspfmtm, slowStepMs)) {
        cullPellets(world);
        feedSnakes(world, rules, clock, view, random);
        spawnFakeSnake(world, board.fake_names, rules, clock, view, random);
        // Comes after the spawn, so a new snake has already chosen its way before it first moves.
        steerFakeSnakes(world, clock, random);
    }
    rampBoosts(world, rules, clock);
}

Snake& enterPreview(World& world, int skin, platform::ByteView customSkin, ArenaRules& rules,
                    const View& view, platform::Random& random) {
    constexpr int points = 22;
    constexpr Vec step{10, 0};

    // Tables already set up are left as they are.
    if (rules.tables.mscps() == 0)
        rules.tables.setMscps(300);
    const Vec head = rules.centre() * 0.5;
    Snake& snake = layPlayer(world, {.head = head, .skin = skin, .customSkin = customSkin},
                             head - step * (points + 1), step, points, rules, random);
    snake.setSpeed(4.8, rules);
    setSnakeSize(snake, 1, rules, view);
    snake.sep = snake.wsep;
    snl(world, snake);
    snake.alive_amt = 1;
    snake.rex = 1.66; // It looks ahead from its first frame.
    return snake;
}

void wavePreview(World& world, View& view, const ArenaRules& rules, const FrameClock& clock) {
    constexpr double tailSwing = 15;
    for (const auto& snake : world.snakes) {
        const auto count = static_cast<double>(snake->pts.size());
        double k = 0;
        // Starts at the tail, where the swing is the full 15 units; of 22 points the last swings
        // by only 0.7. The height is set outright, not added to, so no error builds up over the
        // frames.
        for (SnakePoint& point : snake->pts) {
            const double wave = std::cos(k / 4 + clock.fr / 19);
            point.yy = rules.gameRadius / 2 + tailSwing * (1 - k / count) * wave;
            ++k;
        }
    }
    // The camera returns to the snake when the frame is drawn, and scrolls the ground as it does.
    view.view_xx -= clock.vfr;
}

} // namespace gaim
