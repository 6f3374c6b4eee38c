#pragma once

#include "gaim/Main.h"

#include <iosfwd>
#include <memory>
#include <vector>

namespace gaim {

/// How often each thing has happened in the runs that were watched.
struct Sightings {
    int runs = 0;
    int frames = 0;
    int rivalsBorn = 0;
    int rivalsKilled = 0;
    int rivalsCulled = 0;
    int rankChanges = 0;

    // In frames
    int rivalRacing = 0;
    int playerBoosting = 0;
    int playerGrew = 0;

    // Records that outlive their lists
    int playerGone = 0;   ///< Frames in which the arena went on after the player had faded out.
    int eaterCulled = 0;  ///< Pellets whose eater was culled while they slid toward it.
    int targetCulled = 0; ///< Frames in which a snake went for a pellet that had been culled.

    friend std::ostream& operator<<(std::ostream& out, const Sightings& seen);
};

/// Looks at the arena after every frame: fails the test on what must never be, and counts the rest.
class RunWatch {
public:
    explicit RunWatch(const Main& main) : main_(main) {}

    void look();

    Sightings seen;

private:
    // It owns no snake: that would keep alive what the game has let go of.
    struct Rival {
        std::weak_ptr<const Snake> snake;
        bool dead;
    };

    void countRivals();
    void countCulledEaters();
    void countPlayer();

    const Main& main_;
    std::vector<Rival> rivals_;
    std::vector<std::shared_ptr<const Food>> sliding_; ///< Those with a live eater.
    int points_ = 0;
    int rank_ = 0;
};

} // namespace gaim
