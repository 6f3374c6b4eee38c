/*
 * Checks when a snake's head hits something and what a death leaves behind. It starts with the
 * bare crossing test for two segments, goes on to single head sweeps against bodies placed by
 * hand, and ends with whole ticks in which snakes move, die, drop pellets and fade.
 */
#include "gaim/arena/Collision.h"

#include "gaim/arena/ArenaFixture.h"
#include "platform/local/SeededRandom.h"

namespace gaim {
namespace {

using Collision = ArenaTest;

TEST(Crossing, IncludesTheEndsAndLeavesOutParallels) {
    struct Case {
        const char* what;
        Vec c, d;
        bool crosses;
    };
    const Vec a{0, 0};
    const Vec b{10, 0};
    // The segment to be crossed runs from (0, 0) to (10, 0). The one "past its end" meets that
    // line at 10.5, just too far.
    for (const auto& [what, c, d, crosses] : {Case{"through the middle", {5, -1}, {6, 1}, true},
                                              {"ending on it", {5, 3}, {5, 0}, true},
                                              {"end on end", {10, 0}, {12, 5}, true},
                                              {"stopping short", {5, 3}, {5, 0.001}, false},
                                              {"past its end", {9, 1}, {12, -1}, false},
                                              {"parallel", {0, 1}, {10, 1}, false},
                                              {"along it", {2, 0}, {8, 0}, false},
                                              {"a mere point", {5, 0}, {5, 0}, false}}) {
        EXPECT_EQ(segmentsCross(a, b, c, d), crosses) << what;
        // The answer must not depend on which segment comes first or which way it runs.
        EXPECT_EQ(segmentsCross(d, c, a, b), crosses) << what;
    }
}

// The touch grid makes such headings common, and a computed crossing point seldom hits the axis.
TEST(Crossing, IsNeverMissedAlongAnAxis) {
    platform::SeededRandom random(1);
    int missed = 0;
    for (int trial = 0; trial < 10'000; ++trial) {
        const Vec meeting{43'200 * random.next(), 43'200 * random.next()};
        const Vec sweep = trial % 2 ? Vec{1, 0} : Vec{0, 1};
        // Turned from the sweep by 0.1 to 3.0 radians, so the two are never close to parallel.
        const Vec body = unitVector(angleOf(sweep) + 0.1 + 2.9 * random.next());
        // Both segments reach at least 0.01 to either side of the meeting point, so every trial is
        // a true crossing.
        const auto along = [&](Vec way) { return meeting + way * (0.01 + 20 * random.next()); };
        missed += !segmentsCross(along(sweep * -1), along(sweep), along(body * -1), along(body));
    }
    EXPECT_EQ(missed, 0);
}

TEST_F(Collision, NoSnakeSlipsBetweenTwoBodyPointsAlongAnAxis) {
    platform::SeededRandom places(2);
    for (int trial = 0; trial < 200; ++trial) {
        // A new arena for each trial, or bodies from earlier ones could be hit instead.
        Arena arena;
        const Vec gap{1000 * places.next(), 1000 * places.next()};
        const double heading = pih * (trial % 4);
        const double across = heading + 1.2 + 0.7 * places.next();
        // Halfway between two points, the tip is too far from either to touch it.
        Snake& runner = arena.addSnake(gap - unitVector(heading) * 20, heading, 2);
        // Its points lie at 3.5, 2.5, 1.5 and 0.5 spacings beyond the gap and as many behind it,
        // which puts the gap midway between the fourth and the fifth.
        arena.addSnake(gap + unitVector(across) * (3.5 * msl), across, 8);
        ASSERT_TRUE(sweepHead(runner, arena.world)) << "trial " << trial;
    }
}

TEST_F(Collision, ACrashLeavesTwoPelletsAPointOnceAndTheSnakeFadesOut) {
    const Snake& snake = addSnake({}, 0, 6);
    const int id = snake.id;
    // This body and the next both lie across the snake's path, so it runs into two at once. It
    // must still die once: 6 points give 12 pellets, not 24.
    addSnake({25, 300}, pih, 12);
    addSnake({27, -300}, -pih, 12);
    tick();

    ASSERT_TRUE(snake.dead);
    EXPECT_FALSE(world.os.contains(id));
    EXPECT_EQ(pellets(), 12);
    for (const auto& food : world.foods) {
        EXPECT_EQ(food->sz, 16);
        EXPECT_EQ(food->rsp, 2);
    }

    const Vec place = snake.head();
    // A dead snake stays where it died and is still listed after 48 more ticks, but no longer
    // after 50.
    tick(48);
    EXPECT_EQ(snake.head(), place);
    EXPECT_EQ(world.snakes.back(), world.snake);
    tick(2);
    EXPECT_EQ(std::ranges::count(world.snakes, world.snake), 0);
}

TEST_F(Collision, OfTwoSnakesHeadToHeadOnlyTheOlderDies) {
    const Snake& older = addSnake({-40, 0}, 0, 4);
    const Snake& younger = addSnake({40, 5}, pi, 4);
    // The limit ends the loop if they never meet.
    for (int i = 0; i < 40 && !older.dead; ++i)
        tick();
    // Gives the younger snake time to die too, if the crash were counted against both.
    tick(10);
    EXPECT_TRUE(older.dead);
    EXPECT_FALSE(younger.dead);
}

TEST_F(Collision, ATipMayGrazeABodyButNotTouchIt) {
    Snake& snake = addSnake({-14.5, 0}, 0, 2);
    Snake& other = addSnake({msl, 14.2}, 0, 2);
    EXPECT_FALSE(sweepHead(snake, world));
    // This is the oldest point, at (0, 14.2). Moved 0.1 closer to the snake's line, it is touched,
    // so the limit lies between 14.1 and 14.2.
    other.pts.front().yy -= 0.1;
    EXPECT_TRUE(sweepHead(snake, world));
}

TEST_F(Collision, ItsOwnBodyAShedTailAndADeadSnakeAreHarmless) {
    Snake& snake = addSnake({}, 0, 6);
    // Turns the head round to face the snake's own body.
    snake.ang = pi;
    EXPECT_FALSE(sweepHead(snake, world));

    Snake& other = addSnake({-20, 3.5 * msl}, pih, 6);
    ASSERT_TRUE(sweepHead(snake, world));
    other.dead = true;
    EXPECT_FALSE(sweepHead(snake, world));
    other.dead = false;
    // The body crosses the snake's line between its two oldest points and the rest: they lie at
    // -1.5 and -0.5 spacings, the next at 0.5. Shedding both opens the way.
    shrink(other, rules, view);
    shrink(other, rules, view);
    EXPECT_FALSE(sweepHead(snake, world));
}

TEST_F(Collision, TheBorderKillsWithoutPellets) {
    // Two units short of the border, at about 1.35 units a tick: the first tick leaves it inside,
    // the second takes it over.
    const Snake& snake = addSnake({0.98 * 21600 - 2, 0}, 0, 6);
    tick();
    EXPECT_FALSE(snake.dead);
    tick();
    EXPECT_TRUE(snake.dead);
    EXPECT_EQ(pellets(), 0);
}

} // namespace
} // namespace gaim
