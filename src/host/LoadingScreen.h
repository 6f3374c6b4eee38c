#pragma once

#include "display/Stage.h"

#include <filesystem>

namespace host {

/// Puts the title and a word of patience at the centre of the stage's overlay, until the sprite
/// that holds them is emptied.
display::Sprite& showLoadingScreen(display::Stage& stage, const std::filesystem::path& assets);

} // namespace host
