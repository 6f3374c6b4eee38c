#pragma once

#include "display/AssetStore.h"
#include "display/Sprite.h"
#include "gaim/arena/View.h"
#include "gaim/render/LogicalScreen.h"

#include <vector>

namespace gaim {

/// The floor of the arena: one theme's tile, repeated to just beyond the screen, and scrolled by
/// less than a tile so that it seems endless.
class Ground {
public:
    Ground(display::Sprite& bg_layer, const display::AssetStore& pictures);

    /// Lays the tiles of a theme.
    void setBackground(int theme, const LogicalScreen& screen);

    /// Wraps the view's background offset, and moves the tiles there.
    void scroll(View& view);

private:
    display::Sprite& bg_layer;
    std::vector<display::Texture> backgrounds; ///< The tile of each theme.
};

} // namespace gaim
