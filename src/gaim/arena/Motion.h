#pragma once

#include "gaim/arena/FrameClock.h"
#include "gaim/arena/View.h"
#include "gaim/arena/World.h"
#include "platform/Random.h"

namespace gaim {

/// Who decides when a snake dies and where its body points are laid.
enum class Referee { Local, GameServer };

/// Moves every snake by one frame, the oldest first, and drops those that have faded out.
void moveSnakes(World& world, Referee referee, const ArenaRules& rules, const FrameClock& clock,
                const View& view, platform::Random& random);

/// Ramps every snake's boost up or down, and its speed with it.
void rampBoosts(World& world, const ArenaRules& rules, const FrameClock& clock);

/// The player's own name fades away a few seconds into a run.
void fadeOwnName(Snake& snake, const FrameClock& clock);

} // namespace gaim
