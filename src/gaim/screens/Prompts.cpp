/*
 * Puts a yes or no question over the menu. Both answers start the fade out, and yes then calls
 * accepted(), where the derived class passes the request to the host. The show methods return
 * whether the question was really opened.
 */
#include "gaim/screens/Prompts.h"

#include "gaim/Main.h"

namespace gaim {

Prompt::Prompt(Main& controller, display::Sprite& ownLayer, const std::string& yesPicture,
               double top)
    : Screen(controller, ownLayer, slowFade, menuBackdrop(controller)),
      noButton(addButton("NoThanks", {0.8}, whileActive([this] { hiding = true; }))),
      yesButton(addButton(yesPicture, {}, whileActive([this] {
                              hiding = true;
                              accepted();
                          }))),
      top_(top) {}

void Prompt::orderButtons() {
    constexpr double answerPitch = 90;
    noButton.moveTo(-noButton.width() / 2, top_ + noButton.height() / 2);
    // With top_ at -110 and both pictures 40 high, the answers go to y -90 and 0.
    yesButton.moveTo(-yesButton.width() / 2, top_ + answerPitch + yesButton.height() / 2);
}

ContinueGameLayer::ContinueGameLayer(Main& controller)
    : Prompt(controller, controller.layers.continue_game_layer, "ContinueGWAD", -110) {
    addPicture("WantConinue_Text", {-180, -170});
}

bool ContinueGameLayer::showContinueGameLayer() {
    if (shown || main.root_mc.IsMultiPlayer)
        return false;
    shown = true;
    // The offer is spent by being shown, so declining it uses it up too.
    main.run.can_play_continue = false;
    return true;
}

void ContinueGameLayer::accepted() {
    main.hooks.showContinueGameVideoAd();
}

RateGameLayer::RateGameLayer(Main& controller)
    : Prompt(controller, controller.layers.rate_game_layer, "RateUs", -90) {
    addPicture("like_Text", {-130, -170}, 0.5);
    addPicture("rate_Text", {-200, -140});
}

bool RateGameLayer::showRateGameLayer() {
    if (main.store.rated() || rate_game_layer_shown)
        return false;
    // The second flag is never cleared, so it still blocks a repeat after the prompt has closed.
    shown = rate_game_layer_shown = true;
    return true;
}

void RateGameLayer::accepted() {
    main.hooks.rateGameOnStore();
}

} // namespace gaim
