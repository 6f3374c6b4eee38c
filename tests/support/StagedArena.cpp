/*
 * Builds scenes directly in the world of a launched app. addSnake() lays a body along a path, and
 * WorstScene lines up its racers with it. The constructor of WorstScene gets the app into a run
 * before it sets the scene. From then on hold() has to come before each frame, since a frame lets
 * the snakes steer and eat.
 */
#include "support/StagedArena.h"

#include "gaim/arena/Body.h"
#include "gaim/arena/Edibles.h"

namespace support {

using gaim::Snake;
using gaim::Vec;

constexpr double never = std::numeric_limits<double>::infinity();

void startRun(AppHarness& app, int points) {
    app.main().playOffline(points, false);
    app.runUntil([&] { return app.main().run.jcfr == 1; });
}

void removeRivals(gaim::World& world) {
    // Snakes are held in both containers, so a rival has to leave both.
    std::erase_if(world.snakes, [&](const auto& snake) { return snake != world.snake; });
    std::erase_if(world.os, [&](const auto& entry) { return entry.second != world.snake; });
    world.timers.last_fake_snake_creation_tm = never;
}

const std::shared_ptr<Snake>& addSnake(gaim::Main& main, int skin, int points,
                                       const BodyPath& path) {
    // Where tightening leaves the points of a body that has been crawling for a while.
    const double spacing = gaim::msl * (1 - main.rules.cst);

    gaim::SnakeBirth birth{.id = 100 + static_cast<int>(main.world.snakes.size()),
                           .head = path(0),
                           .skin = skin,
                           .heading = gaim::wrapAngle(angleOf(path(0) - path(1)))};
    // Points go in from the tail to the head, each with its offset from the place behind it. With
    // three points k runs 2, 1, 0, and the last one lands on path(0), the head.
    for (int k = points - 1; k >= 0; --k) {
        const Vec place = path(k * spacing);
        birth.points.push_back(main.world.points_dp.get(place, place - path((k + 1) * spacing)));
    }
    const auto& snake = newSnake(main.world, std::move(birth), main.rules, main.services.random);
    fitToBody(main.world, *snake, main.rules, main.view);
    snake->setSpeed(snake->ssp, main.rules);
    snake->alive_amt = 1;
    return snake;
}

WorstScene::WorstScene(AppHarness& app) : app_(app) {
    app.launch();
    // This snake only gets the app into a run; restart() clears the world and adds its own.
    startRun(app, 2);
    app.main().root_mc.IsMultiPlayer = true;
    restart();
}

void WorstScene::restart() {
    constexpr int settlingFrames = 20;

    gaim::Main& main = app_.main();
    main.world.clear();
    main.view.gsc = gaim::View::zoomUnset;
    // The division rounds toward zero, so 15 snakes give lanes -7 to 7; an even count would give
    // one lane too many.
    for (int lane = -snakeCount / 2; lane <= snakeCount / 2; ++lane)
        addRacer(lane);
    // Holding after the frame leaves the scene ready for the caller's first frame.
    for (int i = 0; i < settlingFrames; ++i) {
        app_.frame();
        hold();
    }
}

/// A straight neck, and the rest wound up in a coil behind the line of the heads.
void WorstScene::addRacer(int lane) {
    constexpr double laneWidth = 84;
    constexpr double neck = 400;
    constexpr double coilRadius = 280;

    gaim::Main& main = app_.main();
    const Vec head = main.rules.centre() + Vec{0, lane * laneWidth};
    const double inward = lane < 0 ? 1 : -1;
    // Skins 11 to 14 wear accessories, and those from 15 on antennae.
    const auto& snake = addSnake(main, 18 + lane, pointCount, [&](double behind) {
        // Arc length over radius gives the angle, so distance along the coil equals distance along
        // the body. The coil's centre lies 400 behind the head and its radius is 280, so its front
        // edge stays 120 behind the head.
        const double turn = std::max(behind - neck, 0.0) / coilRadius;
        return head - Vec{std::min(behind, neck), 0} +
               Vec{-std::sin(turn), inward * (1 - std::cos(turn))} * coilRadius;
    });
    snake->nick = "Name of the longest kind";
    snake->accelerating = snake->mood.excited = true;
    snake->mood.stop_excitement_after_tm = never;
    snake->acceleration_amount = 1;
    snake->setSpeed(snake->msp, main.rules);
    snake->tsp = snake->msp;
    if (lane == 0)
        main.world.snake = snake;
}

void WorstScene::hold() {
    gaim::Main& main = app_.main();
    for (const auto& snake : main.world.snakes)
        static_cast<gaim::Heading&>(*snake) = {};

    const gaim::Box& box = main.view.pelletBox;
    while (main.world.foods.cm1() + 1 < pelletCount) {
        const Vec place{box.left + box.width() * app_.random.next(),
                        box.top + box.height() * app_.random.next()};
        newFood(main.world, place, 2 + app_.random.below(15), gaim::FadeIn::Fast,
                app_.random.below(gaim::plainSkins), main.rules)
            .fr = 0.9;
    }
}

} // namespace support
