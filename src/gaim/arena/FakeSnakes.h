#pragma once

#include "gaim/arena/FrameClock.h"
#include "gaim/arena/View.h"
#include "gaim/arena/World.h"
#include "platform/Random.h"

// The computer's snakes come and go out of sight, so that the arena seems full wherever one goes.

namespace gaim {

/// While there is room, tries now and then to lay a new snake some way off, facing the player.
void spawnFakeSnake(World& world, std::span<const std::string> fake_names, const ArenaRules& rules,
                    const FrameClock& clock, const View& view, platform::Random& random);

/// Once a second, forgets the snakes that have drifted far out of view.
void cullFakeSnakes(World& world, const FrameClock& clock, const View& view);

} // namespace gaim
