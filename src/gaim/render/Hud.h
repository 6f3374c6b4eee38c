#pragma once

#include "display/AssetStore.h"
#include "display/Sprite.h"
#include "gaim/arena/Leaderboard.h"
#include "gaim/arena/Steering.h"
#include "gaim/render/Glyphs.h"
#include "gaim/render/LogicalScreen.h"
#include "gaim/render/Textures.h"

namespace gaim {

/// What is shown over the arena during a run: the score line, the leaderboard and the controls.
class Hud {
public:
    Hud(display::Sprite& stats_layer, const Textures& textures, const display::AssetStore& pictures,
        Glyphs& glyphs, const LogicalScreen& screen);

    /// Puts the boost control and the joystick on their sides, with the knob at rest.
    void repositionControls(bool flipped, Steering& steering);

    /// Shows the controls that the mode uses, with the knob at rest.
    void showControls(const Settings& settings, Steering& steering);
    void hideControls();

    void animateBoostControl(bool held, const FrameClock& clock);
    void drawKnob(const Steering& steering);

    /// Once a second, puts the dot where the head lies on the minimap.
    void moveOwnDot(const Snake& player, const ArenaRules& rules, const FrameClock& clock);

    /// A run that is presented as online shows the rank alone.
    void drawScoreLine(int score, const Leaderboard& board, bool online);

    /// Draws the top ten of the made-up crowd.
    void drawLeaderboard(const Leaderboard& board, const ScoreTables& tables);

    /// Where row `n`, from 1, hangs in `highscore_batch`, and how it looks.
    static double rowY(int n);
    static TextLook rowLook(int n, int cv, bool own);

    /// Draws a row's name from `nameX` on, and its score at the right edge.
    void drawNameAndScore(int n, std::string_view name, double nameX, int score, TextLook look);

    /// Forgets the run that is over.
    void reset();

    /// The centre of the boost control, from the centre of the screen.
    Vec boostPlace() const { return {boost_ii.x, boost_ii.y}; }

    // In the order of drawing. The minimap and its dot are kept up to date but never shown.
    display::Image& minimap_ii;
    display::Image& myloc_ii;            ///< The player's dot on the minimap.
    display::QuadBatch& highscore_batch; ///< The leaderboard.
    display::QuadBatch& victor_batch;    ///< A game server's word on today's longest snake.
    display::QuadBatch& length_batch;    ///< The score line.
    display::Image& boost_ii;
    display::Image& joystick_bg_ii;
    display::Image& joystick_ii; ///< The knob.
    display::Image& flippa_ii;   ///< The icon that swaps the sides of the controls.

private:
    Glyphs& glyphs_;
    const LogicalScreen& screen_;
    double boost_a = 0;  ///< Alpha of the boost control.
    double locu_mtm = 0; ///< When the dot was last moved, in ms.
};

} // namespace gaim
