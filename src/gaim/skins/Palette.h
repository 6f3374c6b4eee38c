#pragma once

#include "display/Geometry.h"

#include <array>

namespace gaim {

using display::Color;

/// Snakes, pellets, prey and leaderboard rows carry a colour number from 0 to this less one.
constexpr int paletteSize = 115;

constexpr std::array<Color, paletteSize> palette = [] {
    std::array<Color, paletteSize> colors{
        0xC080FF, 0x9099FF, 0x80D0D0, 0x80FF80, 0xEEEE70, 0xFFA060, 0xFF9090, 0xFF4040,
        0xE030E0, 0xFFFFFF, 0x9099FF, 0x505050, 0xFFC050, 0x288860, 0x6475FF, 0x7886FF,
        0x4854FF, 0xA050FF, 0xFFE040, 0x3844FF, 0x3844FF, 0x4E23C0, 0xFF5609, 0x65C8E8,
        0x808490, 0x3CC048, 0x00FF53, 0xD94545, 0xFF4040, 0x202020, 0x202030, 0x302020,
        0x303020, 0x302820, 0x302030, 0x203020, 0x283CAD, 0x6880FF, 0x000070, 0x6828AA,
    };
    // The rest repeat those; their body cells differ in their markings.
    for (int i = 40; i < paletteSize; ++i)
        colors[i] = colors[i < 50 ? i - 40 : i - 50];
    return colors;
}();

/// Passes red, green and blue, in that order, through `change`, and holds each result to 255.
template <class Change>
Color mapChannels(Color color, Change change) {
    Color result = 0;
    for (const int shift : {16, 8, 0}) {
        const int channel = change(static_cast<int>(color >> shift & 0xFF));
        result |= static_cast<Color>(channel < 255 ? channel : 255) << shift;
    }
    return result;
}

} // namespace gaim
