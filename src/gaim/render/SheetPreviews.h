#pragma once

#include "display/Sprite.h"
#include "gaim/render/TextureSheets.h"

namespace gaim {

/// For a build that is not a release: shows every sheet in small, on red, to see how full it is.
void showSheetPreviews(display::Sprite& holder, const TextureSheets& sheets);

} // namespace gaim
