#pragma once

#include <optional>
#include <string>

namespace gaim {

constexpr int smallStart = 2; ///< Body points that a run starts with.
constexpr int bigStart = 100; ///< The same, after a rewarded video.

/// Where the player is on the way from the menu into a run and back.
struct Run {
    bool playing = false; ///< A run or a preview is on; after a death, until the menu is back.
    bool single_player = false; ///< The run is simulated here.
    bool connecting = false; ///< A game server has been called, and has not set up its arena yet.
    bool connected = false;  ///< A game server has set up the arena, or a preview is on.

    double jcfr = 0;                ///< How far the menu has zoomed away: 0 menu, 1 in the game.
    std::optional<double> dead_mtm; ///< Time of the player's death, until the menu is back.
    bool want_ad = false;           ///< The host has yet to be told of that death.

    std::string my_nick;             ///< The player's name in this run.
    bool want_erase_nick_tf = false; ///< The typed name was refused: empty the field.
    int snakeIndex = 0;              ///< The skin of this run.

    int final_score = 0;               ///< Of the last run.
    int lastOfflineSnakeLength = 0;    ///< Its points at death, which a continued run starts with.
    bool can_play_continue = true;     ///< It may still be continued after a video.
    bool isGotRewardedVideoAd = false; ///< The host has a rewarded video to show.
    bool alwaysPlayOfflineSmall = false; ///< The player does not want to be asked for a start size.

    /// Neither a run nor the return from one is under way.
    bool idle() const { return !playing && !dead_mtm; }

    /// The menu is on its way out for a run or a preview, or has gone.
    bool leaving() const { return playing && !dead_mtm; }
};

} // namespace gaim
