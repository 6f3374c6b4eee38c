#include "gaim/arena/FrameClock.h"

namespace gaim {
namespace {

constexpr double minTicksPerFrame = 1.56;
// A long stall is never caught up: the snake would jump through whatever lay ahead.
constexpr double maxTicksPerFrame = 6;
constexpr double localRunPace = 1.3;

int wholeStepsCrossed(double from, double to) {
    return toInt(std::floor(to) - std::floor(from));
}

} // namespace

void FrameClock::beginFrame(double now, bool localRun) {
    ccfr = std::min(ccfr + 1, settlingFrames);
    ctm = std::max(now, ltm);
    vfr = std::clamp((ctm - ltm) / msPerTick, minTicksPerFrame, maxTicksPerFrame);
    ltm = ctm;
    if (localRun)
        vfr *= localRunPace;
    vfr *= lag_mult;

    const double lfr = fr; // The tick count before this frame.
    fr += vfr;
    vfrb = wholeStepsCrossed(lfr, fr);
    vfrb2 = wholeStepsCrossed(2 * lfr, 2 * fr);
}

void FrameClock::endFrame() {
    vfr = 0;
    vfrb = 0;
}

bool FrameClock::due(double& stamp, double interval) const {
    if (!(ctm - stamp > interval))
        return false;
    stamp = ctm;
    return true;
}

} // namespace gaim
