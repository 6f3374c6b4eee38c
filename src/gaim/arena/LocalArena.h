#pragma once

#include "gaim/arena/Leaderboard.h"
#include "gaim/arena/View.h"

// An arena that the device runs by itself.

namespace gaim {

void applyLocalRules(ArenaRules& rules);

struct Entrant {
    std::string nick;
    int points = 2;
    int skin = 0;
    platform::ByteView customSkin = {};
};

/// Fills an empty world: the player's snake near the centre, pellets around it, and its standing.
void enterArena(World& world, Leaderboard& board, View& view, const Entrant& entrant,
                const ArenaRules& rules, platform::Random& random);

/// All that happens in a frame before the snakes move: pellets and rivals come and go, snakes eat,
/// think and boost, and the leaderboard drifts.
void simulateArena(World& world, Leaderboard& board, const ArenaRules& rules,
                   const FrameClock& clock, const View& view, platform::Random& random);

/// Fills an empty world with the one still snake that the skin and theme choosers show.
Snake& enterPreview(World& world, int skin, platform::ByteView customSkin, ArenaRules& rules,
                    const View& view, platform::Random& random);

/// Makes that snake seem to swim: its tail waves and the ground slides by.
void wavePreview(World& world, View& view, const ArenaRules& rules, const FrameClock& clock);

} // namespace gaim
