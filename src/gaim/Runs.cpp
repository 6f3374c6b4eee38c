// How a run, or a chooser's preview, begins and ends.

#include "gaim/Main.h"
#include "gaim/arena/LocalArena.h"
#include "gaim/render/Hud.h"
#include "gaim/screens/Screens.h"
#include "gaim/store/NumberText.h"

namespace gaim {
namespace {

/// A whole number from `lowest` to `highest`, both included.
int Myrandom(platform::Random& random, int lowest, int highest) {
    return lowest + random.below(highest - lowest + 1);
}

} // namespace

// Returns early while the settings or the server list is open, or before the last run's return to
// the menu is over. The text focus is dropped even then.
void Main::playOffline(int startLength, bool continueAllowed) {
    stg.overlay().clearFocus();
    if (screens->settings.shown || screens->servers.shown || !run.idle())
        return;

    run.can_play_continue = continueAllowed;
    screens->menu.leaveForRun();
    // Comes before the two flags are set, because it clears both `playing` and `single_player`.
    resetGame();
    applyLocalRules(rules);
    run.playing = run.single_player = true;
    hud->showControls(settings, steering);
    store.saveNickname(nickname.typed());
    takeNickname();

    const int skin = store.skin().value_or(default_snake_skin);
    // The default skin stands for a fresh draw in each run; the store itself is not changed.
    run.snakeIndex = skin == default_snake_skin ? Myrandom(services.random, 1, 9) : skin;
    const BuildSkinData customSkin = store.wornCustomSkin();
    enterArena(world, leaderboard, view,
               {.nick = run.my_nick,
                .points = startLength,
                .skin = run.snakeIndex,
                .customSkin = customSkin},
               rules, services.random);
    steering.twang = world.snake->ang;
    showGame();
}

// On iOS a refused name is blank for the run at once, while the text field keeps it until
// finishJoining sees the flag and empties it.
void Main::takeNickname() {
    run.my_nick = nickname.typedWithinLimit();
    if (flags.is_ios() && !isCleanName(run.my_nick)) {
        run.my_nick.clear();
        run.want_erase_nick_tf = true;
    }
}

bool Main::isCleanName(const std::string& name) const {
    return nameFilter.gdnm(name) && !censor_.ultraSafeHasBadWord(name);
}

void Main::showGame() {
    // With `playing` set, this is what lets runJoinTransition start, as it works only while `jcfr`
    // is below 1.
    run.jcfr = 0;
}

void Main::endSinglePlayer() {
    concludeRun({.logoScale = 0.9, .afterScore = "", .beforeBest = "Your Best Score :  "});
    // Copied now, because the world is cleared once the menu is back.
    run.lastOfflineSnakeLength = world.snake->sct;
    services.analytics.progressionEvent(platform::Progression::Complete,
                                        {root_mc.IsMultiPlayer ? "Online" : "Offline",
                                         "Theme" + std::to_string(settings.currentBgIndex),
                                         "Snake" + std::to_string(run.snakeIndex)});
    screens->menu.alert_ii.visible = true;
    screens->menu.comeBack();
}

// An empty result from offerBestScore selects the new-best wording; otherwise the score still to
// beat is shown. Setting `dead_mtm` starts the wait in runDeathTransition, and `want_ad` makes
// that function call the host once.
void Main::concludeRun(const ResultWording& wording) {
    run.final_score = rules.tables.score(world.snake->sct, world.snake->fam);
    const auto unbeaten = store.offerBestScore(run.final_score);
    screens->menu.showResult(
        wording.logoScale, "Your Score :  " + std::to_string(run.final_score) + wording.afterScore,
        unbeaten ? wording.beforeBest + numberText(*unbeaten) : "Your Best Score So Far!");
    run.dead_mtm = services.clock.now();
    run.want_ad = true;
}

void Main::returnAtOnce() {
    // A death so long ago that there is nothing left to wait for.
    constexpr double longAgoMs = 5000;
    // 5000 ms is more than the 1800 ms that runDeathTransition waits, so the menu starts to return
    // on its next call.
    run.dead_mtm = services.clock.now() - longAgoMs;
}

// Leaves `jcfr` and `dead_mtm` alone, so callers that start or end a run must set those
// themselves.
void Main::resetGame() {
    connection.reset();
    world.clear();
    hud->reset();
    touches.reset();
    leaderboard.rank = leaderboard.snake_count = 0;
    run.connected = run.playing = run.single_player = false;
    view.fvxys = {};
    view.gsc = View::zoomUnset;
    clock.lag_mult = 1;
}

// A preview counts as connected though no server is involved, and `single_player` stays false.
// That is why finishReturning also asks previewing() before it clears the world.
Snake& Main::showPlayScene(int skin, double cameraLead) {
    resetGame();
    layers.stats_layer.visible = false;
    Snake& snake = enterPreview(world, skin, store.wornCustomSkin(), rules, view, services.random);
    view.jumpTo(snake.head() - Vec{cameraLead, 0});
    run.connected = run.playing = true;
    hud->hideControls();
    showGame();
    return snake;
}

// Ends a preview by way of the death transition, which takes `jcfr` back to 0. Comparing with
// exactly 1 works because approach() stops on its target.
void Main::hidePlaySceneLayer() {
    if (run.playing) {
        run.connected = run.playing = false;
        returnAtOnce();
    }
    // Any sooner, and the menu has not left yet.
    if (run.jcfr == 1)
        screens->menu.comeBack();
}

bool Main::previewing() const {
    return screens->skins.shown || screens->themes.shown;
}

} // namespace gaim
