// Whole frames of the real game, up to the point where the GPU would take over.

#include "support/Allocations.h"
#include "support/FakeGpu.h"
#include "support/StagedArena.h"
#include "support/TestPlayer.h"

#include <benchmark/benchmark.h>

namespace {

using benchmark::Counter;
using support::AppHarness;
using support::WorstScene;

/// Runs frames, and reports what the average one drew and allocated.
class FrameMeter {
public:
    void frame(AppHarness& app) {
        allocations_ += support::allocationsIn([&] {
            app.frame();
            app.stage().render(gpu_);
        });
        quads_ += gpu_.quads;
        drawCalls_ += gpu_.drawCalls;
    }

    /// Uploads the textures, which is no part of a frame.
    void warmUp(AppHarness& app) { app.stage().render(gpu_); }

    void report(benchmark::State& state) const {
        state.counters["quads"] = Counter(quads_, Counter::kAvgIterations);
        state.counters["draw_calls"] = Counter(drawCalls_, Counter::kAvgIterations);
        state.counters["allocations"] = Counter(allocations_, Counter::kAvgIterations);
    }

private:
    support::FakeGpu gpu_;
    std::size_t quads_ = 0;
    std::size_t drawCalls_ = 0;
    std::size_t allocations_ = 0;
};

/// The same twenty seconds of a seeded run, from one minute in. The player's own thinking is timed
/// with them.
void FrameTypical(benchmark::State& state) {
    FrameMeter meter;
    AppHarness app(1);
    app.launch();
    support::startRun(app, 10);
    app.main().root_mc.IsMultiPlayer = true;
    support::TestPlayer player(app);
    player.playFor(60'000);
    meter.warmUp(app);

    for (auto _ : state) {
        player.act();
        meter.frame(app);
    }
    if (!player.playFor(0))
        state.SkipWithError("the player has died: this seed no longer gives a run to measure");
    meter.report(state);
}

void FrameWorst(benchmark::State& state) {
    FrameMeter meter;
    AppHarness app;
    WorstScene scene(app);
    meter.warmUp(app);

    while (state.KeepRunningBatch(WorstScene::lastingFrames)) {
        state.PauseTiming();
        scene.restart();
        state.ResumeTiming();
        for (int frame = 0; frame < WorstScene::lastingFrames; ++frame) {
            meter.frame(app);
            scene.hold();
        }
    }
    meter.report(state);
}

BENCHMARK(FrameTypical)->Iterations(20 * 60)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWorst)->Unit(benchmark::kMillisecond);

} // namespace
