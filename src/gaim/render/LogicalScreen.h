#pragma once

#include "gaim/Math.h"

namespace gaim {

/// The screen that the game is laid out on: 480 units high, and as wide as the stage's shape makes
/// it. Menus and the HUD are placed from its centre, with y growing downward.
struct LogicalScreen {
    static constexpr double height = 480;

    LogicalScreen(int stageWidth, int stageHeight)
        : force_game_scale(height / stageHeight), ww(height * stageWidth / stageHeight),
          mww(std::ceil(ww)), mww2(std::ceil(mww / 2)), wdxo(ww / hh > 1.9 ? 36 : 0) {}

    double force_game_scale;  ///< From stage pixels to units.
    double ww;                ///< Exact width.
    double hh = height;       ///< Exact height.
    double mww;               ///< Width, rounded up.
    double mhh = height;      ///< Height, rounded up.
    double mww2;              ///< Half the width, rounded up.
    double mhh2 = height / 2; ///< Half the height, rounded up.
    double wdxo;              ///< Inset from the sides, clear of a very wide phone's notch.

    Vec centre() const { return {mww2, mhh2}; }
    double left() const { return -mww / 2; }
    double right() const { return mww / 2; }
    double top() const { return -mhh / 2; }
};

} // namespace gaim
