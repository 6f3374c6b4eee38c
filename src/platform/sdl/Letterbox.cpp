/*
 * Fits a stage into a window with one scale for both sides, centres it, and maps window positions
 * back to the stage.
 */
#include "platform/sdl/Letterbox.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace platform {
namespace {

Size scaledToFit(Size stage, Size window) {
    const double scale =
        std::min(double(window.width) / stage.width, double(window.height) / stage.height);
    const auto scaled = [scale](int side) { return std::max(1, toInt(roundHalfUp(side * scale))); };
    return {scaled(stage.width), scaled(stage.height)};
}

} // namespace

Size stageSizeFor(Size window) {
    // A 1000 by 1000 window gets a 1000 by 562 stage, as the division rounds down.
    return {window.width, std::min(window.height, window.width * 9 / 16)};
}

Letterbox::Letterbox(Size stageSize, Size windowSize)
    : stage(stageSize), window(windowSize), shown(scaledToFit(stage, window)),
      left((window.width - shown.width) / 2), top((window.height - shown.height) / 2) {}

double Letterbox::stageX(double share) const {
    return std::clamp((share * window.width - left) / shown.width, 0.0, 1.0) * stage.width;
}

double Letterbox::stageY(double share) const {
    // With a 1600 by 900 stage in an 800 by 600 window, `top` is 75 and `shown.height` 450, so a
    // share of 0.5 gives 450, and 0.1, on the bar, gives 0.
    return std::clamp((share * window.height - top) / shown.height, 0.0, 1.0) * stage.height;
}

} // namespace platform
