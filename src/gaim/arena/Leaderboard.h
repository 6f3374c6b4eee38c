#pragma once

#include "gaim/arena/FrameClock.h"
#include "gaim/arena/World.h"
#include "platform/Random.h"

#include <string>
#include <string_view>
#include <vector>

namespace gaim {

/// The player's standing, and the made-up crowd that a local run measures it against.
struct Leaderboard {
    struct Entry {
        std::string n;      ///< Name.
        double v = 0;       ///< Length in points, fraction included.
        int cv = 0;         ///< Colour number.
        bool is_me = false; ///< The one entry that stands for the player.
    };

    /// Takes 50 of the names, one a line, for the board. Throws when there are not more than that.
    Leaderboard(std::string_view names, platform::Random& random);

    std::vector<std::string> fake_names; ///< The names left for the computer's snakes.
    std::vector<Entry> fake_top;         ///< The shortest first. It drifts on from run to run.

    int rank = 0;        ///< 0 outside a run.
    int snake_count = 0; ///< The number of players that the rank is out of; 0 outside a run.

    double lfhsutm = 0;        ///< Time of the last update, in ms.
    bool rows_changed = false; ///< The rows want to be drawn anew.

    Entry& fake_me();
};

/// Every 1.5 seconds the crowd drifts a little and the player is ranked anew.
void updateLeaderboard(Leaderboard& board, World& world, const ScoreTables& tables,
                       const FrameClock& clock, platform::Random& random);

} // namespace gaim
