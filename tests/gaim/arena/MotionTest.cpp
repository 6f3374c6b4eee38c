/*
 * Checks how snakes, prey and the finger's arrows change from frame to frame: size, length,
 * turning, boosting and fading. Some cases run whole ticks through the fixture; others set the
 * frame's length in `clock.vfr` and call one step directly, which shows the effect of a long
 * frame. The fixture's tick sets that length back to 1, so it has to be set after any tick.
 */
#include "gaim/arena/ArenaFixture.h"
#include "gaim/arena/Finger.h"
#include "gaim/arena/Steering.h"

namespace gaim {
namespace {

using Body = ArenaTest;
using Boost = ArenaTest;
using Motion = ArenaTest;

/// The head of a straight snake is a spacing from its newest point after this many ticks.
constexpr int ticksToNextPoint = 32;

TEST_F(Body, SizeFollowsThePoints) {
    struct Case {
        int points;
        double sc, sc13, lsz, scang, ssp, wsep;
    };
    // Has to be set before the snakes are added, because addSnake fits them to the view.
    view.gsc = 0.4;
    // lsz is 29 times sc, and ssp is 5.39 plus 0.4 times sc. A straight line through the first two
    // rows would give sc 10.4 at 1000 points, but it stops at 6. sep is 8.5 times sc in the larger
    // two, while the smallest is held up at 11.25.
    for (const Case& expected : {Case{2, 1, 1, 29, 1, 5.79, 11.25},
                                 {108, 2, 2.4623, 58, 0.7342, 6.19, 17},
                                 {1000, 6, 10.2706, 174, 0.1542, 7.79, 51}}) {
        SCOPED_TRACE(expected.points);
        const Snake& snake = addSnake({}, 0, expected.points);
        EXPECT_DOUBLE_EQ(snake.sc, expected.sc);
        EXPECT_NEAR(snake.sc13, expected.sc13, 1e-4);
        EXPECT_DOUBLE_EQ(snake.lsz, expected.lsz);
        EXPECT_NEAR(snake.scang, expected.scang, 1e-4);
        EXPECT_DOUBLE_EQ(snake.ssp, expected.ssp);
        EXPECT_DOUBLE_EQ(snake.fsp, expected.ssp + 0.1);
        EXPECT_DOUBLE_EQ(snake.sep, expected.wsep);
    }
}

TEST_F(Body, ANewSnakeWearsAKnownSkinInAJitteredColour) {
    // A draw close to 1 gives the colour a strong upward push.
    random.value = 0.999;
    for (const auto& [asked, worn] : {std::pair{127, 127}, {128, 128}, {129, 1}, {200, 0}})
        EXPECT_EQ(newSnake(world, {.head = {}, .skin = asked}, rules, random)->look.rcv, worn);
    EXPECT_EQ(world.snakes.front()->cs, 0xD393FFu); // 0xC080FF, each 19 up but held to 255
}

TEST_F(Body, AChangeOfLengthIsEasedOnlyInView) {
    Snake& seen = addSnake({}, 0, 10);
    Snake& unseen = addSnake({0, 1000}, 0, 10);
    // addSnake marks every snake as in view, so this one is taken out by hand.
    unseen.iiv = false;
    for (Snake* snake : {&seen, &unseen}) {
        snake->fam = 1.4;
        snl(world, *snake);
    }
    tick();
    EXPECT_EQ(seen.cfl, 10);
    EXPECT_EQ(unseen.cfl, 11);
    tick(200);
    // The length in view arrives at 10 + 1.4. A point gained on the way takes 1 from fam, so the
    // sum stays the same.
    EXPECT_DOUBLE_EQ(seen.cfl, 11.4);
}

TEST_F(Body, AFullSnakeGrowsAndAnyOtherShedsItsTail) {
    Snake& hungry = addSnake({}, 0, 5);
    Snake& full = addSnake({0, 1000}, 0, 5);
    // Just under the whole point that it takes to grow.
    hungry.fam = 0.999;
    full.fam = 1.2;
    // At 5.39 / 4 units a tick, 31 ticks cover 41.8 units and 32 cover 43.1; the new point is due
    // in between.
    tick(ticksToNextPoint - 1);
    EXPECT_EQ(hungry.pts.size(), 5u);
    tick();
    EXPECT_EQ(hungry.sct, 5);
    EXPECT_TRUE(hungry.pts.front().dying);
    EXPECT_EQ(full.sct, 6);
    EXPECT_NEAR(full.fam, 0.2, 1e-9);
    EXPECT_FALSE(full.pts.front().dying);

    // The shed point takes another 666 ticks to fade before it goes back to the pool for reuse.
    tick(665);
    EXPECT_EQ(world.points_dp.size(), 0);
    tick();
    EXPECT_EQ(world.points_dp.size(), 1);
}

TEST_F(Body, IsPulledTightWithoutAVisibleJump) {
    const Snake& snake = addSnake({}, 0, 5);
    // A copy, since the points are moved in place.
    const std::vector<SnakePoint> before = snake.pts;
    tick(ticksToNextPoint);

    // Each point closes a larger share of its gap than the one ahead, which has moved already.
    const double pulled[] = {16.7702, 10.0007, 4.515, 0, 0};
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(snake.pts[i].xx - before[i].xx, pulled[i], 1e-3) << "point " << i;
        // The stored point has jumped by up to 16.8 units, but the drawn one must still be about
        // where it was.
        EXPECT_NEAR(snake.pts[i].drawn().x, before[i].xx, 0.03) << "point " << i;
    }
    // The head has gone 43.12 units; one spacing of that went into the new point, and the rest is
    // what remains here.
    EXPECT_NEAR(snake.chl + snake.fchls.offset(), ticksToNextPoint * 5.39 / 4 / msl - 1, 1e-9);
}

TEST_F(Motion, TurnsTheShortWayAndStopsOnTheWantedHeading) {
    Snake& snake = addSnake({}, 6.2, 2);
    snake.steerTo(0.1);
    tick(5);
    // From 6.2 to 0.1 it is 0.183 upwards through a full turn, against 6.1 back. Five steps of
    // 0.033 make 0.165, and a sixth would overshoot, so it lands exactly on the heading.
    EXPECT_NEAR(snake.ang, 6.2 + 5 * 0.033 - pi2, 1e-9);
    tick();
    EXPECT_EQ(snake.ang, 0.1);
    EXPECT_EQ(snake.dir, Turn::None);
}

TEST_F(Motion, TheDrawnHeadAndThePupilsFollowATurn) {
    Snake& snake = addSnake({}, 0, 5);
    // Sets the eyes and the wanted heading to the same quarter turn.
    snake.steerTo(snake.eang = pih);
    for (int i = 0; i < 150; ++i) {
        const double before = snake.ehang;
        tick();
        ASSERT_LT(std::abs(shortestTurn(before, snake.ehang)), 0.1) << "it jerks in tick " << i;
    }
    EXPECT_NEAR(snake.ehang, pih, 1e-3);
    // The pupils end up 2.3 from their middle, straight along the heading of the eyes.
    EXPECT_NEAR(snake.rex, 0, 1e-3);
    EXPECT_NEAR(snake.rey, 2.3, 1e-3);
}

TEST_F(Motion, APreyTurnsAsItFleesUntilItIsSwallowed) {
    addSnake({}, 0, 2);
    Prey& prey = newPrey(world, 1, {}, 5, 130, {.ang = 0, .wang = 1, .dir = Turn::Increasing}, 4);
    EXPECT_EQ(prey.cv, 15);
    clock.vfr = 25;
    movePreys(world, rules, clock);
    // In one frame of 25 ticks it first turns to 0.7, short of the wanted 1, and then goes the
    // whole 25 units in that direction.
    EXPECT_LT(length(prey.position() - unitVector(0.7) * 25), 0.01);

    prey.eaten = true;
    prey.eaten_by = world.snake;
    // Being eaten takes two such frames, so the prey is still listed after the first.
    for (const int left : {1, 0}) {
        movePreys(world, rules, clock);
        EXPECT_EQ(world.preys.cm1() + 1, left);
    }
}

TEST_F(Motion, AnOldArrowMakesWayForTheCurrentOne) {
    LiveList<Finger> arrows;
    arrows.add({}).current = false;
    arrows.add({});
    clock.vfr = 30;
    animateFingers(arrows, true, clock);
    EXPECT_EQ(arrows[0].a, 0.85);
    EXPECT_EQ(arrows[0].accel_a, 0);
    EXPECT_DOUBLE_EQ(arrows[1].accel_a, 0.6);

    for (Finger& arrow : arrows)
        arrow.release(0);
    // After the release one arrow goes in the first frame, the other not before the third.
    for (const int left : {1, 1, 0}) {
        animateFingers(arrows, false, clock);
        EXPECT_EQ(arrows.cm1() + 1, left);
    }
}

TEST_F(Motion, ThePlayersNameFadesAfterAWhile) {
    Snake& snake = addSnake({}, 0, 2);
    clock.vfr = clock.vfrb = 250;
    // The name stays full for 500 ticks, then loses 0.001 a tick and stops at 0.
    for (const double alpha : {1.0, 1.0, 0.75, 0.5, 0.25, 0.0, 0.0}) {
        fadeOwnName(snake, clock);
        EXPECT_EQ(snake.na, alpha);
    }
}

TEST_F(Boost, RampsUpAndFallsBackToCruisingSpeed) {
    Snake& small = addSnake({}, 0, 2);
    Snake& large = addSnake({0, 1000}, 0, 214);
    tick();
    EXPECT_EQ(small.sp, 5.39) << "until its first boost";

    small.accelerating = large.accelerating = true;
    clock.vfr = 37.5;
    rampBoosts(world, rules, clock);
    // The boost grows by 0.015 a tick, so 37.5 ticks give 0.5625. The speed follows in a straight
    // line from 5.79 to 14: 5.79 + 0.5625 * 8.21 is about 10.41. The large snake needs 1.61 times
    // as long.
    EXPECT_DOUBLE_EQ(small.acceleration_amount, 0.5625);
    EXPECT_NEAR(small.sp, 10.41, 0.005);
    EXPECT_DOUBLE_EQ(large.acceleration_amount, 0.5625 / 1.61);
    // Another 30 ticks would make 1.0125, so the boost is held at 1.
    tick(30);
    EXPECT_EQ(small.sp, 14);

    small.accelerating = false;
    tick(25);
    // It falls faster than it rises, by 0.02 a tick: 25 ticks take off half, and 26 more reach 0.
    // The speed then rests at 5.79, not at the 5.39 it had before its first boost.
    EXPECT_NEAR(small.acceleration_amount, 0.5, 1e-9);
    tick(26);
    EXPECT_DOUBLE_EQ(small.sp, 5.79);
}

TEST(Steering, ReadsThePointAsTheModeHasIt) {
    struct Case {
        ControlMode mode;
        Vec point;
        double wanted;
    };
    constexpr double unchanged = 1;
    // A finger steers from more than 16 units away. An arrow takes its heading from twang, -2
    // wrapped into a full turn, and uses the point just to see whether there was any movement. The
    // joystick measures from its own centre, so (-300, 163) is 3 units straight along y.
    for (const auto& [mode, point, wanted] : {Case{ControlMode::Finger, {0, -17}, 3 * pih},
                                              {ControlMode::Finger, {0, -16}, unchanged},
                                              {ControlMode::Arrow, {3, 0}, pi2 - 2},
                                              {ControlMode::Arrow, {0, 0}, unchanged},
                                              {ControlMode::JoyStick, {-300, 163}, pih}}) {
        Arena arena;
        Snake& snake = arena.addSnake({}, unchanged, 2);
        Steering steering{.twang = -2, .jsx = -300, .jsy = 160, .knobAngle = {}};
        steering.pointAt(point);
        steerPlayer(steering, mode, snake);
        EXPECT_DOUBLE_EQ(snake.wang, wanted) << point.x << ", " << point.y;
        EXPECT_DOUBLE_EQ(wrapAngle(snake.eang), wanted);
    }
}

} // namespace
} // namespace gaim
