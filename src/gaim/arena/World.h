#pragma once

#include "gaim/arena/Food.h"
#include "gaim/arena/LiveList.h"
#include "gaim/arena/Snake.h"

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace gaim {

/// When the local simulation last did its slower chores, in ms. They run on from run to run.
struct ArenaTimers {
    double lspfmtm = 0; ///< The last 100 ms step.
    double lcfsbtm = 0; ///< The last cull of far-away snakes.
    double last_fake_snake_creation_tm = 0;
    double allow_violence_after_tm = 0; ///< No snake starts to race at the player before this.
};

/// Everything in the arena.
struct World {
    /// The newest first. They move and are drawn from the last to the first.
    std::vector<std::shared_ptr<Snake>> snakes;

    /// The live snakes by their ids.
    std::unordered_map<int, std::shared_ptr<Snake>> os;

    /// The player's snake or the preview snake. It stays here after it has faded out of `snakes`.
    std::shared_ptr<Snake> snake;

    LiveList<std::shared_ptr<Food>> foods;
    LiveList<Prey> preys;

    /// Only ever grows, and pellets point into it.
    std::deque<FoodBatch> food_batches;

    SnakePointDeadpool points_dp;
    ArenaTimers timers;

    bool wumsts = false; ///< The score line wants to be drawn anew.

    bool isPlayer(const Snake& other) const { return &other == snake.get(); }

    /// The live snake with that id, or null.
    std::shared_ptr<Snake> find(int id) const {
        const auto entry = os.find(id);
        return entry == os.end() ? nullptr : entry->second;
    }

    /// Empties the arena. The batches, the pool and the timers stay for the next run.
    void clear() {
        snakes.clear();
        os.clear();
        snake.reset();
        foods.clear();
        preys.clear();
        for (FoodBatch& batch : food_batches)
            batch = {};
    }
};

} // namespace gaim
