// One frame, step by step. Nothing else advances game time.

#include "gaim/Main.h"
#include "gaim/Transitions.h"
#include "gaim/arena/Edibles.h"
#include "gaim/arena/LocalArena.h"
#include "gaim/arena/Motion.h"
#include "gaim/render/Camera.h"
#include "gaim/render/Ground.h"
#include "gaim/render/Hud.h"
#include "gaim/render/WorldRenderer.h"
#include "gaim/screens/Screens.h"

namespace gaim {

void Main::oef() {
    advanceClock();
    animateHud();
    screens->fade(clock);
    store.flushWhenDue(clock.ctm);
    // The clock, the HUD, the fade and a due save come before this return; requests, transitions
    // and the movement of the world come after it.
    if (rendering_paused)
        return;

    retryRequests();
    if (previewing())
        wavePreview(world, view, rules, clock);
    hooks.external_oef();
    tendControls();
    connection.pingWhenDue();
    runTransitions();
    screens->menu.placeNameField();
    advanceWorld();

    clock.endFrame();
    redraw();
}

void Main::advanceClock() {
    const double now = services.clock.now();
    // The connection's pacing goes into the clock before the frame begins, and both use the same
    // reading of the time.
    connection.lag.pace(clock, now);
    clock.beginFrame(now, run.single_player);
}

void Main::animateHud() {
    screens->menu.fadeInExtraButton(clock);
    screens->menu.pulseBadge(clock);
    hud->animateBoostControl(touches.boosting(), clock);
    animateFingers(touches.fingers, world.snake && world.snake->glowing(), clock);
}

void Main::retryRequests() {
    downloads.retryWhenDue();
    connection.retryWhenDue();
    connection.dropWhenSilent();
}

void Main::tendControls() {
    buttons.easeTints(clock);
    if (run.jcfr != 1)
        nickname.cutToLimit();
    screens->victory.step(clock);
}

void Main::runTransitions() {
    runJoinTransition(*this);
    runDeathTransition(*this);
    connection.closeWhenDone();
}

void Main::advanceWorld() {
    if (world.snake)
        fadeOwnName(*world.snake, clock);
    connection.lag.decay(clock);
    // A preview has its own step, wavePreview() in oef(). Preys and pellets below move in either
    // case.
    if (!previewing())
        advanceSnakes();
    movePreys(world, rules, clock);
    animatePellets(world, rules, clock);
    if (world.snake)
        hud->moveOwnDot(*world.snake, rules, clock);
}

// On a server the game sends its input and moves the snakes with the server as referee. In a local
// run it steers, simulates the arena and is the referee itself; that path needs world.snake to
// exist.
void Main::advanceSnakes() {
    if (!run.single_player) {
        connection.sendInput();
        moveSnakes(world, Referee::GameServer, rules, clock, view, services.random);
        return;
    }
    Snake& player = *world.snake;
    // Read before the simulation and the movement, so that a death in either ends the run once,
    // not again in each later frame while the snake stays dead.
    const bool wasAlive = !player.dead;
    steerPlayer(steering, settings.control_mode, player);
    simulateArena(world, leaderboard, rules, clock, view, services.random);
    moveSnakes(world, Referee::Local, rules, clock, view, services.random);
    if (wasAlive && player.dead)
        endSinglePlayer();
}

void Main::redraw() {
    const auto breeze = screens->skins.shown ? std::optional(clock.fr) : std::nullopt;
    if (world.snake)
        aimCamera();
    renderer->drawArrows(touches.fingers, world.snake.get(), steering.twang);
    renderer->drawFood(world, view);
    renderer->drawSnakes(world, view, settings.shpns, breeze);
    renderer->drawBorder(view, rules);
    redrawHud();
}

void Main::aimCamera() {
    if (previewing())
        framePreview(view, *world.snake, screens->skins.previewDrop(), screen);
    else
        followSnake(view, *world.snake, screen);
    // Renderer and ground get the same view in the same frame, or the background would slide
    // against the arena. Without a snake both keep the last one.
    renderer->applyView(view);
    ground->scroll(view);
}

void Main::redrawHud() {
    hud->drawKnob(steering);
    // The flag is cleared even when no leaderboard is drawn, and the batch is reset either way, so
    // old rows do not stay on a local run's screen.
    if (std::exchange(leaderboard.rows_changed, false)) {
        hud->highscore_batch.reset();
        if (root_mc.IsMultiPlayer)
            hud->drawLeaderboard(leaderboard, rules.tables);
    }
    // The request stays set until there is a snake, a rank and a count. At rank 0, for instance,
    // the score line waits for a later frame and is not lost.
    if (world.wumsts && world.snake && leaderboard.rank > 0 && leaderboard.snake_count > 0) {
        world.wumsts = false;
        hud->drawScoreLine(rules.tables.score(world.snake->sct, world.snake->fam), leaderboard,
                           root_mc.IsMultiPlayer || run.connected);
    }
}

} // namespace gaim
