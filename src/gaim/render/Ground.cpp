/*
 * Lays one theme's tile as a grid centred on the layer's origin, then moves the layer as a whole.
 * Scrolling needs no new tiles, because a shift by a whole tile looks like no shift.
 */
#include "gaim/render/Ground.h"

#include "display/Image.h"
#include "gaim/store/Settings.h"

#include <string>

namespace gaim {
namespace {

constexpr double tileSide = 256;
constexpr double smallestZoom = 0.3;

// For a height of 480 units, 480 / 0.3 / 256 is 6.25, so 7 rows.
int tilesToCover(double screenSide) {
    return toInt(std::ceil(screenSide / smallestZoom / tileSide));
}

} // namespace

Ground::Ground(display::Sprite& layer, const display::AssetStore& pictures) : bg_layer(layer) {
    for (int theme = 0; theme < themeCount; ++theme)
        backgrounds.push_back(pictures.texture("GpBg_" + std::to_string(theme + 1)));
}

void Ground::setBackground(int theme, const LogicalScreen& screen) {
    const int columns = tilesToCover(screen.mww);
    const int rows = tilesToCover(screen.mhh);
    bg_layer.removeAll();
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            bg_layer.add<display::Image>(backgrounds[theme])
                .moveTo((column - columns / 2.0) * tileSide, (row - rows / 2.0) * tileSide);
    bg_layer.flatten();
}

void Ground::scroll(View& view) {
    // Rounds to the nearest multiple, giving -128 to 128: 200 becomes -56.
    view.bgx = std::remainder(view.bgx, tileSide);
    view.bgy = std::remainder(view.bgy, tileSide);
    bg_layer.moveTo(view.bgx, view.bgy);
}

} // namespace gaim
