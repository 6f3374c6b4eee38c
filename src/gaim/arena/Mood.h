#pragma once

#include "gaim/arena/FrameClock.h"
#include "gaim/arena/World.h"
#include "platform/Random.h"

namespace gaim {

/// Lets each of the computer's snakes think: it swerves from a body that is too near, else races to
/// cut the player off when it is in that mood, else goes for a pellet.
void steerFakeSnakes(World& world, const FrameClock& clock, platform::Random& random);

} // namespace gaim
