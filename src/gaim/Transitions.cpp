/*
 * Moves `jcfr` between 0 and 1 a little each frame and derives the scale and fading of the menu,
 * spinner and victory message from it. The join runs while a run is on without a death time; once
 * that time is set, only the return can run. Reaching either end triggers its clean-up once.
 */
#include "gaim/Transitions.h"

#include "gaim/Main.h"
#include "gaim/screens/Screens.h"

namespace gaim {
namespace {

constexpr double joinTicks = 100;
// A preview adds this rate to the normal one: 1/100 + 1/90 is about 0.021 a tick, so it joins in
// some 47 ticks.
constexpr double extraPreviewJoinTicks = 90;
constexpr double returnTicks = 120;
/// The arena plays on for this long around the dead snake.
constexpr double mourningMs = 1800;

void zoomMenu(Main& main, double scale) {
    const double jcfr = main.run.jcfr;
    main.layers.login_layer.setScale(scale);
    main.layers.login_layer.alpha = 1 - jcfr;
    main.screens->menu.connect_spinner_ii.setScale(0.6 + 0.9 * square(jcfr));
    main.screens->menu.connect_spinner_ii.alpha = square(1 - jcfr);
    main.victoryMessage.clip.setScale(scale / main.screen.force_game_scale);
    main.victoryMessage.clip.alpha = 1 - jcfr;
}

void finishJoining(Main& main) {
    main.layers.login_layer.visible = false;
    if (std::exchange(main.run.want_erase_nick_tf, false))
        main.nickname.setText("");
}

// `single_player` must be read before resetGame clears it.
void finishReturning(Main& main) {
    main.run.dead_mtm.reset();
    main.run.playing = false;
    if (main.run.single_player || main.previewing())
        main.resetGame();
}

} // namespace

void runJoinTransition(Main& main) {
    Run& run = main.run;
    const double vfr = main.clock.vfr;
    if (run.playing && run.jcfr < 1 && !run.dead_mtm) {
        const double hurry = main.previewing() ? vfr / extraPreviewJoinTicks : 0;
        run.jcfr = approach(run.jcfr, 1, vfr / joinTicks + hurry);
        if (run.jcfr == 1)
            finishJoining(main);
        zoomMenu(main, 1 + cube(run.jcfr));
    }
    if (run.connecting || run.jcfr < 1)
        main.screens->menu.connect_spinner_ii.rotation += vfr / 40;
}

void runDeathTransition(Main& main) {
    Run& run = main.run;
    if (!run.dead_mtm || main.clock.ctm - *run.dead_mtm <= mourningMs)
        return;
    if (run.want_ad && !main.previewing()) {
        // Cleared before the calls so that each death is reported once. During a preview the flag
        // stays pending.
        run.want_ad = false;
        main.hooks.showAd();
        main.hooks.reportScore(run.single_player, run.final_score);
    }
    run.jcfr = approach(run.jcfr, 0, main.clock.vfrb / returnTicks * (main.previewing() ? 2 : 1));
    if (run.jcfr == 0)
        finishReturning(main);
    // Starts from 1.5 although a finished join ends at 2; the menu's alpha is 0 at that point, so
    // the jump does not show.
    zoomMenu(main, 1 + 0.5 * std::pow(run.jcfr, 1.5));
}

} // namespace gaim
