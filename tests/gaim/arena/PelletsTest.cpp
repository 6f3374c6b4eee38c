/*
 * Applies the pellet rules one at a time to the fixture's world, with scripted draws and time that
 * the tests move themselves. Snakes and pellets are placed by hand, then spawned, culled, fed on
 * or ticked until they settle or vanish. Pellets stay from one call to the next, so counts add up
 * until the world is cleared.
 */
#include "gaim/arena/Pellets.h"

#include "gaim/arena/ArenaFixture.h"

namespace gaim {
namespace {

class Pellets : public ArenaTest {
protected:
    void feedAfter(double ms) {
        clock.ctm += ms;
        feedSnakes(world, rules, clock, view, random);
    }

    /// How many there are once no more will come.
    int spawnAll(double draw) {
        // The same draw is used throughout, so spawning stops where the count makes it too
        // unlikely: 0.25 keeps adding until 26 lie about, 0.09 until 151.
        random.value = draw;
        for (int frame = 0; frame < 200; ++frame)
            spawnPellet(world, rules, random);
        return pellets();
    }
};

TEST_F(Pellets, AppearAroundThePlayerTheMoreOftenTheFewerThereAre) {
    addSnake({}, 0, 2);
    EXPECT_EQ(spawnAll(0.3), 0);
    EXPECT_EQ(spawnAll(0.25), 26);
    EXPECT_EQ(spawnAll(0.1), 26);
    EXPECT_EQ(spawnAll(0.09), 151);

    const Food& first = *world.foods[0];
    EXPECT_EQ(first.position(), at({0, 926}));
    EXPECT_EQ(first.sz, 2 + 14.5 / 32);
    EXPECT_EQ(first.cv, 2);
}

TEST_F(Pellets, NeverAppearBeyondTheBorder) {
    addSnake({0, 21'000}, 0, 2);
    EXPECT_EQ(spawnAll(0.25), 0);
}

TEST_F(Pellets, LeftFarBehindAreCulledFromTheirSector) {
    addPellet({1600, 0});
    addPellet({1599, 1});
    addPellet({1599, -1600});
    tick(151);
    addSnake({}, 0, 2);
    // The limit holds for each axis by itself: 1600 on either one is too far, 1599 is not.
    cullPellets(world);
    ASSERT_EQ(pellets(), 1);
    EXPECT_EQ(world.foods[0]->position(), at({1599, 1}));
    EXPECT_EQ(world.foods[0]->food_batch->count, 1);
}

TEST_F(Pellets, WithinReachOfTheMouthFeedTheOldestSnakeOnly) {
    const Snake& snake = addSnake({}, 0, 2);
    const Snake& younger = addSnake({}, 0, 2);
    // Reach is 40 around a point 46.53 ahead of the head: 39.9 to its side is eaten, 40.1 beyond
    // it is not.
    const Food& near = addPellet({46.53, 39.9});
    const Food& far = addPellet({46.53 + 40.1, 0});
    feedAfter(0);
    EXPECT_TRUE(near.eaten);
    EXPECT_FALSE(far.eaten);
    EXPECT_NEAR(snake.fam, 0.98908 * 0.8158, 1e-4);
    EXPECT_EQ(rules.tables.score(snake.sct, snake.fam), 22);
    EXPECT_EQ(younger.fam, 0);
}

TEST_F(Pellets, ABoostIsPaidForInLength) {
    struct Case {
        int points;
        double fam;
        int drops, pointsLeft;
        double famLeft;
        bool goesOn;
    };
    // A drop costs 0.1514 of a point. From 0.05 that borrows one: 10 points become 9, and 1 + 0.05
    // - 0.1514 leaves 0.8986. At 2 points there is none to lend, so the rest falls to 0 and the
    // boost ends.
    for (const Case& expected : {Case{10, 0.5, 1, 10, 0.3486, true},
                                 {10, 0.05, 1, 9, 0.8986, true},
                                 {2, 0.15, 1, 2, 0, false},
                                 {2, 0.1, 0, 2, 0, false}}) {
        SCOPED_TRACE(testing::Message() << expected.points << " + " << expected.fam);
        world.clear();
        Snake& snake = addSnake({}, 0, expected.points);
        snake.fam = expected.fam;
        snake.accelerating = true;
        feedAfter(0);
        feedAfter(150); // Too soon for another.
        EXPECT_EQ(pellets(), expected.drops);
        EXPECT_EQ(snake.sct, expected.pointsLeft);
        EXPECT_NEAR(snake.fam, expected.famLeft, 1e-4);
        EXPECT_EQ(snake.accelerating, expected.goesOn);
        for (const auto& food : world.foods)
            EXPECT_EQ(food->position(), snake.pts.front().position());
    }
}

TEST_F(Pellets, SettleIntoTheBatchOfTheirSector) {
    const Food& fast = addPellet({0, 0}, 16, FadeIn::Fast);
    const Food& slow = addPellet({449, 449});
    const Food& nextDoor = addPellet({450, 0});
    tick(74);
    EXPECT_EQ(fast.food_batch, nullptr);
    tick(2);
    EXPECT_NE(fast.food_batch, nullptr);
    tick(73);
    EXPECT_EQ(slow.food_batch, nullptr);
    tick(2);
    // (449, 449) still lies in the sector of (0, 0), which is 450 wide; x = 450 starts the next.
    ASSERT_EQ(slow.food_batch, fast.food_batch);
    EXPECT_EQ(slow.food_batch->count, 2);
    EXPECT_NE(nextDoor.food_batch, fast.food_batch);

    world.clear();
    const Food& ofNextRun = addPellet({-5000, 0});
    tick(151);
    // The batches outlive the clearing and are used again, so a third sector makes no third batch.
    EXPECT_EQ(world.food_batches.size(), 2u);
    EXPECT_EQ(ofNextRun.food_batch->xx, 16'200);
}

TEST_F(Pellets, AnEatenOneShrinksIntoTheMouth) {
    const Snake& snake = addSnake({}, 0, 2);
    Food& food = addPellet({150, 30});
    tick(75);
    swallow(food, world.snake);
    tick(20);
    EXPECT_NEAR(food.rad, 0.5 * (1 - cube(20.0 / 41)), 1e-9) << "it was only half grown";
    tick(20);
    ASSERT_EQ(pellets(), 1);
    EXPECT_LT(length(drawnPlace(food, food.position()) - snake.head()), 3);
    tick(2);
    EXPECT_EQ(pellets(), 0);
}

} // namespace
} // namespace gaim
