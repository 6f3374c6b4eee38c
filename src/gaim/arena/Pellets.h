#pragma once

#include "gaim/arena/FrameClock.h"
#include "gaim/arena/View.h"
#include "gaim/arena/World.h"
#include "platform/Random.h"

// Where the pellets of a local run come from and where they go. They exist only near the player.

namespace gaim {

/// Scatters the pellets that a run starts with. Gives the colour number of the last one tried.
int scatterFirstPellets(World& world, const ArenaRules& rules, platform::Random& random);

/// Now and then puts a pellet somewhere in a ring around the player.
void spawnPellet(World& world, const ArenaRules& rules, platform::Random& random);

/// Removes the pellets that the player has left far behind.
void cullPellets(World& world);

/// Lets every live snake eat what lies at its mouth, and pay for its boost.
void feedSnakes(World& world, const ArenaRules& rules, const FrameClock& clock, const View& view,
                platform::Random& random);

/// Leaves two large pellets for each live point of a snake that has crashed.
void dropDeathPellets(World& world, const Snake& snake, const ArenaRules& rules,
                      platform::Random& random);

} // namespace gaim
