// The same turned, scaled and faded quads, added to our batch and queued with SDL's renderer.

#include "display/QuadBatch.h"
#include "platform/Numbers.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <numbers>
#include <random>
#include <vector>

namespace {

// One pass of either benchmark handles this many quads.
constexpr int quadCount = 10'000;
constexpr int pictureSide = 64;

// SDL's queue is flushed outside the timing, but has to be drawn: a tiny window keeps that short.
constexpr int windowSide = 16;

struct Placement {
    float x, y, scale, radians, alpha;
};

// Both benchmarks call this, and the fixed seed gives them identical placements from run to run,
// so their times compare the same work.
std::vector<Placement> scatter() {
    std::mt19937 random(1);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    std::vector<Placement> placements(quadCount);
    for (Placement& each : placements)
        each = {between(0, 1280), between(0, 720), between(0.3F, 1), between(-3.14F, 3.14F),
                between(0.1F, 1)};
    return placements;
}

// Times only the building of quads: nothing is drawn here.
void QuadBatchAdd(benchmark::State& state) {
    const std::vector<Placement> placements = scatter();
    display::Image stamp(display::Texture(display::Bitmap(pictureSide, pictureSide)));
    // With the pivot in the middle, moveTo places the picture's centre, which is also what
    // queueCopies takes x and y to be.
    stamp.alignPivot(0.5, 0.5);
    display::QuadBatch batch;
    for (auto _ : state) {
        batch.reset();
        for (const auto& [x, y, scale, radians, alpha] : placements) {
            stamp.moveTo(x, y);
            stamp.setScale(scale);
            stamp.rotation = radians;
            stamp.alpha = alpha;
            batch.add(stamp);
        }
        // Makes the quads count as used, so that the compiler can't drop the loop that builds
        // them.
        benchmark::DoNotOptimize(batch.quads().data());
    }
    state.SetItemsProcessed(state.iterations() * quadCount);
}

// SDL takes a top left corner and degrees where the placements hold a centre and radians. A scale
// of 0.5 gives a side of 32, so x = 100 puts the left edge at 84. The null centre makes SDL turn
// the copy about the middle of its target.
void queueCopies(SDL_Renderer* renderer, SDL_Texture* texture,
                 const std::vector<Placement>& placements) {
    for (const auto& [x, y, scale, radians, alpha] : placements) {
        const float side = pictureSide * scale;
        const SDL_FRect target{x - side / 2, y - side / 2, side, side};
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(platform::toInt(alpha * 255)));
        SDL_RenderCopyExF(renderer, texture, nullptr, &target, radians * 180 / std::numbers::pi,
                          nullptr, SDL_FLIP_NONE);
    }
}

void SdlRenderCopy(benchmark::State& state) {
    SDL_VideoInit("offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Choosing a driver by hint turns SDL's batching off unless it is asked for. Both hints must
    // be set before the renderer is created.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, windowSide, windowSide, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, pictureSide, pictureSide);
    // One check covers the whole set-up, since a failed window or renderer leaves no texture and
    // this call then fails. After SkipWithError the timed loop runs no passes.
    if (SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) != 0)
        state.SkipWithError("SDL has no OpenGL ES renderer");

    const std::vector<Placement> placements = scatter();
    for (auto _ : state) {
        queueCopies(renderer, texture, placements);
        state.PauseTiming();
        // Empties the queue, so that each pass starts with none of the copies before it.
        SDL_RenderPresent(renderer);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * quadCount);

    // Destroying the renderer frees its texture too, and has to come before its window goes.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

BENCHMARK(QuadBatchAdd)->Unit(benchmark::kMicrosecond);
BENCHMARK(SdlRenderCopy)->Unit(benchmark::kMicrosecond);

} // namespace
