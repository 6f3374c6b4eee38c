#pragma once

#include "gaim/arena/World.h"

namespace gaim {

/// Whether the segments a-b and c-d cross, their ends included. Parallel ones never do.
bool segmentsCross(Vec a, Vec b, Vec c, Vec d);

/// Brings the tip of a snake that has just moved up to date, and tells whether on its way it ran
/// into another live snake.
bool sweepHead(Snake& snake, const World& world);

} // namespace gaim
