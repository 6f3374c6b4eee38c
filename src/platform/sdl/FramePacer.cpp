#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double frameMs = 1000.0 / FramePacer::framesPerSecond;

// Enough to make up for waking late, and too little to make a frame that the game would stretch.
constexpr double maxCatchUpMs = 4;

} // namespace

double FramePacer::beginFrame(double now) {
    due_ = std::max(due_, now - maxCatchUpMs) + frameMs;
    return due_;
}

} // namespace platform
