/*
 * Runs `FramePacer` against a simulated display at several refresh rates, and checks the shortest
 * frame and the total time.
 */
#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(FramePacer, KeepsSixtyASecondOnAnyDisplayAndNeverHurriesAfterAStall) {
    for (const double refreshRate : {60.0, 75.0, 144.0, 1700.0}) {
        const double refreshMs = 1000 / refreshRate;
        FramePacer pacer;
        double now = 1e6;
        const auto runFrame = [&](double workMs) {
            const double start = now;
            const double due = pacer.beginFrame(now);
            // A swap ends on a refresh: at 75 Hz, 3 ms of work begun on one ends 13.33 ms after
            // it.
            const double swapped = std::ceil((now + workMs) / refreshMs) * refreshMs;
            const double oversleptMs = 0.7;
            // Waking is 0.7 ms late each time, which must not add up over the frames.
            now = swapped < due ? due + oversleptMs : swapped;
            return now - start;
        };

        // A long stall comes first; the frames after it must not be shortened to catch up.
        runFrame(500);
        double total = 0;
        for (int frame = 0; frame < 600; ++frame) {
            const double length = runFrame(3);
            ASSERT_GE(length, 12.48) << refreshRate << " Hz, frame " << frame;
            total += length;
        }
        // 600 frames at 60 a second take 10,000 ms.
        EXPECT_NEAR(total, 10'000, 10) << refreshRate << " Hz";
    }
}

} // namespace
} // namespace platform
