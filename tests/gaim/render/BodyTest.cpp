/*
 * Checks the chain of segments that BodySampler makes from a snake's points, for gaps, sudden tail
 * movements and runaway size. One test steers a live snake through the running game and compares
 * each frame with the one before. The others set up a straight snake by hand, so that its tail can
 * be worked out on paper. They share the fixture's sampler and a box so wide that culling does not
 * disturb the result.
 */
#include "gaim/arena/Body.h"
#include "gaim/render/BodySampler.h"
#include "support/StagedArena.h"

#include <gtest/gtest.h>

namespace gaim {
namespace {

class BodyCurve : public testing::Test {
protected:
    std::span<const Segment> sample(const Snake& snake) {
        return sampler_.sample(snake, Box({-1e9, -1e9, 1e9, 1e9}));
    }

    /// Ten points long, along a line that runs neither across nor down, with spare ones behind.
    static Snake straightSnake() {
        // The points go in oldest first, from (-360, -270) to (-24, -18), and are hypot(24, 18) =
        // 30 apart. Since cfl is 10, five of the fifteen lie behind the body.
        Snake snake;
        for (int k = 15; k > 0; --k)
            snake.pts.push_back({.xx = -24.0 * k, .yy = -18.0 * k});
        snake.cfl = 10;
        snake.sep = 8.5;
        return snake;
    }

private:
    VectorTables tables_;
    // It is built from tables_, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    BodySampler sampler_{tables_};
};

TEST_F(BodyCurve, HasNoGapsAndASteadyTailWhileItWindsBoostsAndGrows) {
    support::AppHarness app;
    app.launch();
    support::startRun(app, 20);
    support::removeRivals(app.main().world);
    // A new snake sets out back along itself, and the tail has to get round that hairpin first.
    app.runFor(8000);

    Snake& snake = app.player();
    Segment tail = sample(snake).back();
    std::optional<Vec> pace;
    for (int frame = 0; frame < 1500; ++frame) {
        // The heading changes by at most 0.02 radians a frame and swings back after about 126
        // frames, so the snake winds instead of circling.
        snake.steerTo(wrapAngle(snake.ang + 0.02 * std::sin(frame / 40.0)));
        snake.accelerating = frame > 300 && frame < 600;
        if (frame > 900) {
            snake.fam += 0.1;
            snl(app.main().world, snake);
        }
        app.frame();

        const auto segs = sample(snake);
        for (std::size_t j = 1; j < segs.size(); ++j)
            ASSERT_LT(length(segs[j].at - segs[j - 1].at), 1.03 * snake.sep) << "frame " << frame;
        const Vec step = segs.back().at - tail.at;
        // On the first frame there is no earlier pace, so the step is compared with itself and
        // passes.
        ASSERT_LT(length(step - pace.value_or(step)), 2.5) << "frame " << frame;
        ASSERT_LT(std::abs(shortestTurn(tail.ang, segs.back().ang)), 0.15) << "frame " << frame;
        tail = segs.back();
        pace = step;
    }
}

TEST_F(BodyCurve, TailNeitherJumpsNorSpinsAtAnyStageOfTheCrawl) {
    Snake snake = straightSnake();
    const Vec start = sample(snake).back().at;
    // Whole quarters of a point, and the hair's breadth before them, are where the samples shift.
    for (const double crawl : {1e-9, 0.1, 0.2499, 0.25, 0.2501, 0.5, 0.7499, 0.75, 1.0}) {
        // With chl at 0.5, the tip has to lie (12, 9) further on than at the start.
        snake.chl = crawl;
        const Segment tip = sample(snake).back();
        EXPECT_LT(length(tip.at - (start + Vec{24, 18} * crawl)), 0.01) << crawl;
        // The tip's angle points backwards, from the head towards the tail, hence the negative
        // direction.
        EXPECT_NEAR(tip.ang, angleOf({-24, -18}), 0.02) << crawl;
    }
}

TEST_F(BodyCurve, ADenseBodyHasThriceTheSegmentsAndNoMoreShadows) {
    Snake snake = straightSnake();
    const auto plain = static_cast<double>(sample(snake).size());
    snake.look.drez = true;
    const auto dense = sample(snake);
    EXPECT_NEAR(dense.size(), 3 * plain, 6);
    EXPECT_NEAR(std::ranges::count(dense, Segment::Shown::WithShadow, &Segment::iiv), plain, 2);
}

TEST_F(BodyCurve, WildPointsNeitherHangNorExhaustMemory) {
    for (const double wild : {1e300, unset}) {
        Snake snake = straightSnake();
        // Index 12 is the third newest of fifteen points, so the wild one lies inside the body and
        // not among the spare ones.
        snake.pts[12].xx = wild;
        EXPECT_LE(sample(snake).size(), 16385);
    }
}

} // namespace
} // namespace gaim
