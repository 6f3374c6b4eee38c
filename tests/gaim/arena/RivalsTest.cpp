/*
 * Checks how computer-played snakes are spawned, culled and steered, with the draws and the clock
 * set by hand. Steering writes only a wanted heading and a boost flag here; the snakes stay where
 * they were put, so an expected heading can be worked out from the places alone. Several tests
 * step to the last millisecond of a waiting time and then one past it, which pins the limit from
 * both sides.
 */
#include "gaim/arena/ArenaFixture.h"
#include "gaim/arena/FakeSnakes.h"
#include "gaim/arena/Mood.h"

namespace gaim {
namespace {

class Rivals : public ArenaTest {
protected:
    /// Whether a snake came of it. With every draw at a half, it lies straight out to the west.
    bool spawnAfter(double ms) {
        // A draw of a half picks the middle name: 0.5 * 3 = 1.5, cut down to index 1, "Bo".
        const std::string names[] = {"Ada", "Bo", "Cy"};
        const std::size_t before = world.snakes.size();
        clock.ctm += ms;
        spawnFakeSnake(world, names, rules, clock, view, random);
        return world.snakes.size() > before;
    }

    Snake& addRival(Vec head, int points = 2) {
        Snake& rival = addSnake(head, 1, points);
        // Pinned to one known value, so that the distances in the tests below do not hang on a
        // draw.
        rival.mood.cowardice = 126;
        return rival;
    }

    void thinkAfter(double ms) {
        clock.ctm += ms;
        steerFakeSnakes(world, clock, random);
    }

    double wayTo(const Snake& snake, Vec place) const {
        return wrapAngle(angleOf(at(place) - snake.head()));
    }
};

TEST_F(Rivals, AppearFarOffFacingThePlayer) {
    addSnake({}, 0, 2);
    ASSERT_TRUE(spawnAfter(0));
    // New snakes go to the front of the list, so this is the rival and not the player.
    const Snake& rival = *world.snakes.front();
    EXPECT_EQ(rival.head(), at({-1200, 0}));
    EXPECT_NEAR(shortestTurn(rival.ang, 0), 0, 1e-9);
    EXPECT_EQ(rival.sct, 19);
    EXPECT_NEAR(rival.pts.back().xx, rival.xx - msl, 1e-6);
    EXPECT_NEAR(rival.pts.front().xx, rival.xx - 19 * msl, 1e-6);
    EXPECT_EQ(rival.nick, "Bo");
    EXPECT_EQ(rival.id, 32'510);
    EXPECT_EQ(rival.mood.cowardice, 294);

    // At a half it would be aimed at the spot where the first rival already lies. The wait is over
    // after 701 ms, not after 700.
    random.value = 0.1;
    EXPECT_FALSE(spawnAfter(700));
    EXPECT_TRUE(spawnAfter(1));
}

TEST_F(Rivals, DoNotAppearWhereThereIsNoRoom) {
    struct Case {
        const char* what;
        Vec player, other;
        int others;
        bool appears;
    };
    // The newcomer's head would be 1200 west of the player with the body stretching on westward,
    // so x = -1500 is beside its body. There 159 is too close and 160 is enough. The counts leave
    // out the player: 13 others and the player make 14, and the newcomer is the fifteenth.
    for (const auto& [what, player, other, others, appears] :
         {Case{"close to a body", {}, {-1500, 159}, 1, false},
          {"just clear of it", {}, {-1500, 160}, 1, true},
          {"its tail over the border", {-19'200, 0}, {}, 0, false},
          {"as the fifteenth", {}, {}, 13, true},
          {"as the sixteenth", {}, {}, 14, false}}) {
        world.clear();
        addSnake(player, 0, 2);
        for (int i = 0; i < others; ++i)
            addSnake(other, 0, 2);
        EXPECT_EQ(spawnAfter(701), appears) << what;
    }
}

TEST_F(Rivals, AreCulledOnceNoLivePointIsNear) {
    view.farBox = Box({at({}).x, at({}).y - 100, at({}).x + 100, at({}).y + 100});
    addSnake({5000, 0}, 0, 2);
    // Its tail end, two steps behind the head, lies just on the edge of the box at x = 100 and
    // keeps it in the world. Shrinking makes that point a dying one, which no longer counts, and
    // the next is outside.
    Snake& rival = addSnake({100 + 2 * msl, 0}, 0, 3);
    cullFakeSnakes(world, clock, view);
    ASSERT_EQ(world.snakes.size(), 2u);

    swallow(addPellet({}), world.snakes.front());
    shrink(rival, rules, view);
    clock.ctm += 1001;
    cullFakeSnakes(world, clock, view);
    EXPECT_EQ(world.snakes, std::vector{world.snake});
    EXPECT_EQ(world.os.size(), 1u);
    tick();
    EXPECT_EQ(pellets(), 0) << "what it was eating goes with it";
}

TEST_F(Rivals, GoForTheNearestPelletUntilItIsEatenOrTheyTireOfIt) {
    addSnake({}, 0, 2);
    const Snake& rival = addRival({1000, 0});
    thinkAfter(0);
    EXPECT_DOUBLE_EQ(rival.wang, wayTo(rival, {})) << "no pellet: the player";

    addPellet({1000, 300});
    // Nearness goes by the longer axis: 250 here against 300 for the other pellet, though in a
    // straight line this one is about 354 away.
    Food& nearest = addPellet({1250, -250});
    thinkAfter(100);
    EXPECT_DOUBLE_EQ(rival.wang, wayTo(rival, {1250, -250}));
    swallow(nearest, world.snake);
    thinkAfter(100);
    EXPECT_DOUBLE_EQ(rival.wang, wayTo(rival, {1000, 300}));

    addPellet({900, -10});
    // The new pellet is much nearer, but a target once chosen is kept for 3250 ms unless it is
    // eaten.
    thinkAfter(3250);
    EXPECT_DOUBLE_EQ(rival.wang, wayTo(rival, {1000, 300}));
    thinkAfter(1);
    EXPECT_DOUBLE_EQ(rival.wang, wayTo(rival, {900, -10}));
}

TEST_F(Rivals, SwerveFromBodiesButOverlookThePlayersNeck) {
    struct Case {
        const char* what;
        Vec head;
        bool boosting, swerves;
    };
    // The player's first two points are overlooked. The third lies 2 * msl behind the head and
    // sets off the swerve from x = 41, but not from 50. Boosting widens the reach, so 167 is then
    // near enough too.
    for (const auto& [what, head, boosting, swerves] :
         {Case{"ahead of the head", {50, 0}, false, false},
          {"ahead of the third point", {41, 0}, false, true},
          {"far from it", {167, 0}, false, false},
          {"as far, but boosting", {167, 0}, true, true}}) {
        world.clear();
        addSnake({}, 0, 3);
        Snake& rival = addRival(head);
        rival.accelerating = boosting;
        thinkAfter(0);
        EXPECT_DOUBLE_EQ(rival.wang, swerves ? 0.26 : pi) << what;
    }
}

TEST_F(Rivals, AlternateTheSideToWhichTheySwerve) {
    addSnake({}, 0, 3);
    Snake& rival = addRival({});
    for (const double side : {-0.26, 0.26, -0.26}) {
        rival.moveHeadTo(at({1000, 0}));
        // Over two seconds out of reach let the last swerve run out, so that each return begins a
        // new one on the other side.
        thinkAfter(2001);
        thinkAfter(100);
        rival.moveHeadTo(at({}));
        thinkAfter(100);
        EXPECT_DOUBLE_EQ(rival.wang, wrapAngle(side));
    }
}

TEST_F(Rivals, TakeTurnsAtRacingToCutThePlayerOff) {
    addSnake({}, pih, 47);
    const Snake& tooShort = addRival({3000, 0}, 10);
    const Snake& first = addRival({1000, 0}, 11);
    const Snake& second = addRival({2000, 0}, 11);
    random.value = 0.25;
    thinkAfter(0);
    EXPECT_TRUE(first.accelerating);
    EXPECT_DOUBLE_EQ(first.wang, wayTo(first, {0, 95}));
    EXPECT_FALSE(second.accelerating || tooShort.accelerating);

    thinkAfter(5875);
    EXPECT_TRUE(first.accelerating);
    // One rival races at a time, and the next race may begin only when more than 15,000 ms have
    // passed since the last began.
    thinkAfter(15'000 - 5875);
    EXPECT_FALSE(first.accelerating || second.accelerating);
    thinkAfter(1);
    EXPECT_TRUE(first.accelerating);
}

TEST_F(Rivals, LeaveABeginnerInPeaceButMayBoostForFun) {
    addSnake({}, 0, 7);
    const Snake& rival = addRival({1000, 0}, 11);
    random.value = 0.001;
    thinkAfter(0);
    EXPECT_FALSE(rival.accelerating);
    // Only the lowest draw sets off a boost for fun. It lasts 500 ms and leaves the rival's mood
    // peaceful.
    random.value = 0;
    thinkAfter(100);
    thinkAfter(500);
    EXPECT_TRUE(rival.accelerating);
    EXPECT_FALSE(rival.mood.violent);
    thinkAfter(1);
    EXPECT_FALSE(rival.accelerating);
}

} // namespace
} // namespace gaim
