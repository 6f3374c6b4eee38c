/*
 * Holds the drawing to two limits in a crowded scene: the number of draw calls in a frame, and no
 * allocation once the buffers are warm. Both tests put a WorstScene on a launched app, then
 * alternate app.frame() with a render to the fake GPU, which does the counting of draw calls.
 */
#include "gaim/arena/Edibles.h"
#include "gaim/render/BodySampler.h"
#include "support/Allocations.h"
#include "support/FakeGpu.h"
#include "support/StagedArena.h"

#include <gtest/gtest.h>

namespace gaim {
namespace {

using support::WorstScene;

/// Guards the benchmark too, which would flatter if the scene fell apart.
void expectAllOfTheWorstScene(const Main& main) {
    const VectorTables tables;
    BodySampler sampler(tables);
    EXPECT_EQ(main.world.snakes.size(), WorstScene::snakeCount);
    for (const auto& snake : main.world.snakes) {
        EXPECT_TRUE(snake->glowing() && !snake->dead);
        EXPECT_NEAR(snake->sct, WorstScene::pointCount, 1);
        // The sampler is given the box that the view itself uses, so a hidden segment here means
        // that part of a snake has drifted out of sight.
        const auto segs = sampler.sample(*snake, main.view.bodyBox);
        EXPECT_EQ(std::ranges::count(segs, Segment::Shown::No, &Segment::iiv), 0);
    }
}

TEST(DrawingBudget, TheWorstSceneTakesAtMost48DrawCallsEvenOnAWidePhone) {
    support::FakeGpu gpu;
    support::AppHarness app;
    app.stageWidth = 2400;
    app.stageHeight = 1080;
    WorstScene scene(app);
    for (int frame = 0; frame < WorstScene::lastingFrames; ++frame) {
        scene.hold();
        app.frame();
        app.stage().render(gpu);
        EXPECT_LE(gpu.drawCalls, 48);
    }
    // Checked after the last frame, which shows that the load was still there at the end of the
    // loop.
    expectAllOfTheWorstScene(app.main());
}

TEST(DrawingBudget, AllocatesNothingOnceItsPoolsHaveGrown) {
    support::FakeGpu gpu;
    support::AppHarness app;
    const WorstScene scene(app);
    Main& main = app.main();
    // Without the local rules nothing is born, so whatever a frame allocates is the drawing's.
    main.run.single_player = false;
    main.touches.fingers.add({});
    main.world.snakes.front()->dead = true;

    int next = 0;
    const auto busyFrame = [&] {
        // The index cycles through the first hundred pellets, so the scene has to hold at least
        // that many.
        swallow(*main.world.foods[next++ % 100], main.world.snake);
        // Both flags are raised again before each frame, so that the text is rebuilt within the
        // measured work too.
        main.world.wumsts = main.leaderboard.rows_changed = true;
        app.frame();
        app.stage().render(gpu);
    };
    // A first frame has to allocate. If the counter saw nothing even here, the zeros expected
    // below would prove nothing.
    ASSERT_GT(support::allocationsIn(busyFrame), 0) << "the first upload goes uncounted";
    // Ten uncounted frames let the containers reach their full capacity before the strict count
    // starts.
    for (int frame = 0; frame < 10; ++frame)
        busyFrame();
    for (int frame = 0; frame < 30; ++frame)
        EXPECT_EQ(support::allocationsIn(busyFrame), 0) << "frame " << frame;
}

} // namespace
} // namespace gaim
