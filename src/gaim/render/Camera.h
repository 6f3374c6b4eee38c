#pragma once

#include "gaim/arena/Snake.h"
#include "gaim/arena/View.h"
#include "gaim/render/LogicalScreen.h"

// The camera moves once for each drawn frame, however many ticks that lasts.

namespace gaim {

/// Keeps the snake's head at the centre, and zooms out little by little as it grows.
void followSnake(View& view, const Snake& snake, const LogicalScreen& screen);

/// Shows a chooser's snake whole and at full size, `drop` units below the centre.
void framePreview(View& view, const Snake& snake, double drop, const LogicalScreen& screen);

} // namespace gaim
