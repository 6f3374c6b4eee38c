#pragma once

#include "gaim/arena/FrameClock.h"
#include "gaim/arena/World.h"

// The life of a pellet or a prey, whoever made it: growing in, settling, being swallowed.

namespace gaim {

enum class FadeIn { Slow, Fast };

/// Adds a pellet, in the sector of its place.
Food& newFood(World& world, Vec place, double size, FadeIn fadeIn, int color,
              const ArenaRules& rules);

Prey& newPrey(World& world, int id, Vec place, double size, int color, Heading heading,
              double speed);

/// Takes a pellet out of its sector's batch, if it is in one.
void leaveBatch(Food& food);

/// Starts the slide into the eater's mouth. Without an eater the next frame removes it.
void swallow(Food& food, const std::shared_ptr<const Snake>& eater);

/// Visits the pellets from the last to the first, and removes those for which `visit` gives true.
template <class Visit>
void removeFoodIf(World& world, Visit visit) {
    world.foods.removeIf([&](const std::shared_ptr<Food>& food) {
        const bool goes = visit(*food);
        if (goes)
            leaveBatch(*food);
        return goes;
    });
}

/// Fades new pellets in and settles them; shrinks eaten ones and removes them.
void animatePellets(World& world, const ArenaRules& rules, const FrameClock& clock);

void movePreys(World& world, const ArenaRules& rules, const FrameClock& clock);

/// Where something that lies at `place` is drawn: there, or on its way into its eater's mouth.
Vec drawnPlace(const Edible& edible, Vec place);

} // namespace gaim
