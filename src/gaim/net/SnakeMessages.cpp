/*
 * Carries out what the server says of snakes: they appear, turn, move, grow, shrink and go. A move
 * first lays a new point at the end of `pts`, the newest, and then sets the head beyond it by the
 * distance the lag accounts for. For a snake with `iiv` set, the jumps this causes are worked out
 * from the old state and given to `absorb` or `glideFrom`, so reading comes before writing
 * throughout.
 */
#include "gaim/Main.h"
#include "gaim/arena/Body.h"
#include "gaim/net/ApplyMessage.h"

namespace gaim {
namespace {

/// The newest points, which tightening leaves where the server laid them.
constexpr int fixedPoints = 2;

// Each point also gets its step from the one before, and the first gets none: (10, 10) and (14,
// 13) give steps (0, 0) and (4, 3).
std::vector<SnakePoint> makeBody(const std::vector<protocol::Position>& places,
                                 SnakePointDeadpool& pool) {
    std::vector<SnakePoint> points;
    for (const protocol::Position& place : places) {
        const Vec step = points.empty() ? Vec() : toVec(place) - points.back().position();
        points.push_back(pool.get(toVec(place), step));
    }
    return points;
}

// The body needs at least one point, as the view jumps to the newest.
void makePlayer(Main& main, const std::shared_ptr<Snake>& snake) {
    main.world.snake = snake;
    main.view.jumpTo(snake->pts.back().position());
    main.steering.twang = snake->ang;
    snake->nick = main.run.my_nick;
}

/// The new point glides in from where the head is drawn, so that the neck does not jump.
void extendBody(Main& main, Snake& snake, Vec place, std::optional<double> grownFam) {
    // Growth keeps the tail and raises the count; a plain move gives up a tail point for the new
    // one.
    if (grownFam)
        ++snake.sct;
    else
        shedTailPoint(snake);
    SnakePoint& point = layPoint(main.world, snake, place);
    // Needs the head where it was before this move, so `placeHead` must come after.
    if (snake.iiv)
        point.glideFrom(snake.drawnHead() - place, SnakePoint::Pace::WholeTicks);
    tighten(snake, fixedPoints, main.rules.cst);
    setSnakeScale(snake, main.rules, main.view);
    if (grownFam) {
        snake.fam = *grownFam;
        snl(main.world, snake);
    }
}

/// Puts the head `lead` units beyond the newest point.
void placeHead(Snake& snake, double lead) {
    const Vec head = snake.pts.back().position() + unitVector(snake.ang) * lead;
    if (snake.iiv)
        snake.fxys.absorb(head - snake.head());
    snake.moveHeadTo(head);
    // The crawl starts with the lead already covered, as a share of `msl`: half of `msl` gives
    // 0.5.
    restartCrawl(snake, lead / msl);
}

} // namespace

void applyMessage(Main& main, const protocol::SnakeAdd& message) {
    if (!main.rules.tables.covers(static_cast<int>(message.points.size())))
        return;
    const auto snake = newSnake(main.world,
                                {.id = message.id,
                                 .head = toVec(message.head),
                                 .skin = message.skin,
                                 .heading = message.ang,
                                 .points = makeBody(message.points, main.world.points_dp),
                                 .customSkin = message.customSkin},
                                main.rules, main.services.random);
    // The first snake to arrive in an empty arena is the player's. `world.snake` outlasts its
    // death, so no later arrival takes its place.
    if (main.world.snake)
        snake->nick = main.nameFilter.shown(message.name);
    else
        makePlayer(main, snake);
    snake->look.accessory = message.accessory;
    snake->eang = snake->wang = message.wang;
    snake->setSpeed(message.sp, main.rules);
    snake->fam = message.fam;
    fitToBody(main.world, *snake, main.rules, main.view);
}

void applyMessage(Main& main, const protocol::SnakeRemove& message) {
    // Of two snakes with one id the older goes first, and `os` knows only the newer.
    auto& snakes = main.world.snakes;
    const auto found = std::ranges::find(snakes.rbegin(), snakes.rend(), message.id, &Snake::id);
    if (found == snakes.rend())
        return;
    // Both cases need this, but a snake that died stays in `snakes` to fade out, while one that
    // merely left is erased.
    kill(main.world, **found);
    // A reverse iterator's base lies one place further on: for the snake at index 2 it is 3.
    if (!message.died)
        snakes.erase(std::prev(found.base()));
}

void applyMessage(Main& main, const protocol::SnakeTurn& message) {
    const auto snake = main.world.find(message.id);
    if (!snake)
        return;
    const protocol::Course& course = message.course;
    // The turn is measured before `takeHeading` overwrites the old angle.
    if (course.ang && snake->iiv)
        snake->fas.absorb(shortestTurn(snake->ang, *course.ang));
    takeHeading(*snake, course);
    // The player's own eyes follow the finger, which is ahead of the server.
    if (course.wang && !main.world.isPlayer(*snake))
        snake->eang = *course.wang;
    if (course.sp)
        snake->setSpeed(*course.sp, main.rules);
}

void applyMessage(Main& main, const protocol::SnakeMove& message) {
    const auto snake = main.world.find(message.id);
    if (!main.run.playing || !snake)
        return;
    // Checked against the count after growth, and before anything is changed.
    if (message.grownFam && !main.rules.tables.covers(snake->sct + 1))
        return;

    const Vec drawnBefore = snake->drawnHead();
    // A relative point counts from the newest one: (-6, 8) after (500, 300) lands on (494, 308).
    const Vec origin = message.relative ? snake->pts.back().position() : Vec();
    extendBody(main, *snake, origin + toVec(message.point), message.grownFam);
    placeHead(*snake, main.connection.lag.catchUp(snake->sp, main.clock));
    if (main.world.isPlayer(*snake)) {
        main.view.scrollTo(snake->drawnHead());
        // The view has just jumped with the head; the same distance goes to `fvxys`.
        main.view.fvxys.absorb(snake->drawnHead() - drawnBefore);
    }
}

void applyMessage(Main& main, const protocol::SnakeFullness& message) {
    if (const auto snake = main.world.find(message.id)) {
        snake->fam = message.fam;
        snl(main.world, *snake);
    }
}

void applyMessage(Main& main, const protocol::SnakeShrink& message) {
    const auto snake = main.world.find(message.id);
    if (!snake)
        return;
    snake->fam = message.fam.value_or(snake->fam);
    // The last point stays: the next move is measured from it.
    if (snake->sct > 1)
        shrink(*snake, main.rules, main.view);
    // Runs even if no point was cut, since `fam` may have changed.
    snl(main.world, *snake);
}

} // namespace gaim
