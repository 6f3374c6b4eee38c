/*
 * Pins the arithmetic that the arena rests on: angle lookup, fading curves, scores, growth and the
 * frame clock. Each test builds the small object it needs and no world. Many cases lie on either
 * side of a limit or beyond the end of a table.
 */
#include "gaim/arena/ArenaFixture.h"

namespace gaim {
namespace {

TEST(Angles, OfAnySignAndSizeFallOntoTheTable) {
    // A full turn has 65,536 steps, and a fraction of a step is cut off toward zero. So 1.0 is
    // 10,430.4 steps and gives 10430; -0.0001 is -1.04 and wraps to 65535, but -0.00005 is -0.52
    // and gives 0.
    for (const auto& [angle, index] : {std::pair{0.0, 0},
                                       {-0.0001, 65535},
                                       {-0.00005, 0},
                                       {pi2, 0},
                                       {1.0, 10430},
                                       {1 + 3 * pi2, 10430},
                                       {unset, 0}})
        EXPECT_EQ(angleIndex(angle), index) << angle;
    EXPECT_LT(length(direction(-2) - unitVector(-2)), plm);
}

TEST(FallOffCurves, RunFromOneToZeroAlongHalfACosine) {
    struct Case {
        std::span<const double> curve;
        std::size_t tick;
        double value;
    };
    // The values for lfas fit (1 + cos(pi * tick / 127)) / 2, which at tick 64 is 0.493816.
    for (const auto& [curve, tick, value] : {Case{lfas, 32, 0.85136},
                                             {lfas, 64, 0.493816},
                                             {rfas, 33, 0.487918},
                                             {hfas, 46, 0.49137},
                                             {afas, 15, 0.472931},
                                             {vfas, 25, 0.898383},
                                             {vfas, 50, 0.489804}}) {
        EXPECT_NEAR(curve[tick], value, 1e-6) << tick << " of " << curve.size();
        EXPECT_EQ(curve.front(), 1);
        EXPECT_EQ(curve.back(), 0);
    }
}

TEST(SmoothingRing, HidesOverlappingJumpsAndComesToRest) {
    SmoothingRing<afas> ring;
    ring.absorb(10);
    // The offset is the jump with its sign turned, so what is drawn stays in place at first and
    // then catches up along the curve. Overlapping jumps fade separately and are summed.
    EXPECT_EQ(ring.offset(), -10);
    ring.play(15);
    ring.absorb(4);
    EXPECT_DOUBLE_EQ(ring.offset(), -10 * afas[15] - 4);
    ring.play(20);
    EXPECT_DOUBLE_EQ(ring.offset(), -4 * afas[19]);
    ring.play(100);
    EXPECT_EQ(ring.offset(), 0);
}

TEST(Score, FollowsLength) {
    const ScoreTables tables(411);
    for (const auto& [points, fam, score] :
         {std::tuple{2, 0.0, 10}, {22, 0.0, 330}, {100, 0.0, 2029}, {100, 0.53403, 2044}})
        EXPECT_EQ(tables.score(points, fam), score) << points << " points";
    // Beyond 411 points the score stands still, but the table still has entries for 2048 more, up
    // to 2459.
    EXPECT_EQ(tables.score(411 + 2048, 0), tables.score(411, 0));
    EXPECT_TRUE(tables.covers(411 + 2048));
    EXPECT_FALSE(tables.covers(411 + 2049));
}

TEST(Growth, DwindlesTowardTheLongestSnake) {
    ScoreTables tables(300);
    tables.setMscps(411);
    for (const auto& [points, share] : {std::pair{2.9, 0.98908},
                                        {100, 0.53403},
                                        {300, 0.052582},
                                        {410, 1.3148e-6},
                                        {5000, 1.3148e-6}})
        EXPECT_NEAR(tables.growth(points) / share, 1, 5e-5) << points << " points";
}

TEST(GameTime, IsHeldWithinBoundsAndRunsFasterInALocalRun) {
    struct Case {
        double ms;
        bool localRun;
        double ticks;
    };
    // A tick is 8 ms: 20 ms make 2.5. The count is held between 1.56 and 6 first and multiplied by
    // 1.3 for a local run afterwards, which is why 7.8 is possible.
    for (const auto& [ms, localRun, ticks] : {Case{20, false, 2.5},
                                              {20, true, 3.25},
                                              {0, false, 1.56},
                                              {0, true, 2.028},
                                              {-500, false, 1.56},
                                              {60'000, false, 6},
                                              {60'000, true, 7.8}}) {
        FrameClock clock(1000);
        clock.beginFrame(1000 + ms, localRun);
        EXPECT_DOUBLE_EQ(clock.vfr, ticks) << ms << " ms";
        EXPECT_EQ(clock.ctm, 1000 + std::max(ms, 0.0));
    }
}

TEST(GameTime, LosesNoFractionOfATick) {
    FrameClock clock(0);
    int ticks = 0;
    int halfTicks = 0;
    for (int frame = 1; frame <= 8; ++frame) {
        // 18 ms are 2.25 ticks. The quarter is carried over, so eight frames give 18 whole ticks;
        // dropping it would give 16.
        clock.beginFrame(18 * frame, false);
        ticks += clock.vfrb;
        halfTicks += clock.vfrb2;
    }
    EXPECT_EQ(ticks, 18);
    EXPECT_EQ(halfTicks, 36);
}

} // namespace
} // namespace gaim
