#include "support/TestPlayer.h"

#include "gaim/render/Hud.h"

namespace support {
namespace {

using namespace gaim;

constexpr double fingerTravel = 60;
/// Clear of the controls, and of the nickname field, which takes touches until the menu has left.
constexpr Vec freeSpot{0, -120};
constexpr double boostEveryMs = 7000;
constexpr double boostForMs = 900;

/// A unit step toward the pellet that is most worth the way; straight on where there is none.
Vec appetite(const Snake& snake, const World& world) {
    const Vec ahead = unitVector(snake.ang);
    const double turningCircle = 120 * snake.sc;
    Vec best = ahead;
    double bestWorth = 0;
    for (const auto& food : world.foods) {
        const Vec way = food->position() - snake.head();
        const double distance = length(way);
        // It would circle for ever around one that is close by and not ahead.
        const bool reachable = distance > turningCircle || length(way - ahead * distance) < 40;
        const double worth = square(food->sz) / (distance + 100);
        if (!food->eaten && reachable && worth > bestWorth) {
            best = unitVector(angleOf(way));
            bestWorth = worth;
        }
    }
    return best;
}

/// A push away from whatever is deadly, which outweighs the appetite as that comes close.
Vec fear(const Snake& snake, const World& world, const ArenaRules& rules) {
    const double range = 220 + 2 * snake.lsz;
    Vec push;
    const auto avoid = [&](Vec danger) {
        const Vec away = snake.head() - danger;
        if (const double distance = length(away); distance < range)
            push += unitVector(angleOf(away)) * (4 * square(1 - distance / range));
    };
    for (const auto& other : world.snakes) {
        if (other.get() == &snake || other->dead)
            continue;
        avoid(other->head() + unitVector(other->ang) * 60);
        for (const SnakePoint& point : other->livePoints())
            avoid(point.position());
    }
    const Vec outward = unitVector(angleOf(snake.head() - rules.centre()));
    if (rules.beyondBorder(snake.head() + outward * range))
        push -= outward * 4;
    return push;
}

} // namespace

void TestPlayer::act() {
    if (!alive()) {
        letGo();
        return;
    }
    const Main& main = app_.main();
    const Snake& snake = app_.player();
    boost(std::fmod(app_.clock.now(), boostEveryMs) < boostForMs);
    steer(angleOf(appetite(snake, main.world) + fear(snake, main.world, main.rules)));
}

bool TestPlayer::playFor(double ms) {
    app_.runUntil(
        [this] {
            act();
            return !alive();
        },
        ms);
    return alive();
}

void TestPlayer::steer(double heading) {
    if (!finger_)
        putFingerDown();
    place_ = neutral_ + unitVector(heading) * fingerTravel;
    app_.drag(*finger_, place_);
}

void TestPlayer::boost(bool on) {
    if (std::exchange(boosting_, on) == on)
        return;
    const Main& main = app_.main();
    if (!main.settings.hasBoostControl()) {
        // A double tap, held for as long as the boost is wanted.
        liftFinger();
        if (on) {
            putFingerDown();
            liftFinger();
            putFingerDown();
        }
    } else if (on) {
        boostThumb_ = app_.press(main.hud->boostPlace());
    } else if (const auto thumb = std::exchange(boostThumb_, std::nullopt)) {
        app_.release(*thumb, main.hud->boostPlace());
    }
}

void TestPlayer::letGo() {
    boost(false);
    liftFinger();
}

bool TestPlayer::alive() {
    const Main& main = app_.main();
    return main.world.snake && !main.world.snake->dead && !main.previewing();
}

void TestPlayer::putFingerDown() {
    const Main& main = app_.main();
    const bool joystick = main.settings.control_mode == ControlMode::JoyStick;
    neutral_ = joystick ? Vec{main.steering.jsx, main.steering.jsy} : Vec();
    place_ = freeSpot;
    finger_ = app_.press(place_);
    // An arrow starts ahead of the snake, and follows the finger from there.
    for (const Finger& arrow : main.touches.fingers)
        if (arrow.touch_id == finger_)
            neutral_ = arrow.touchStart - arrow.tipStart;
}

void TestPlayer::liftFinger() {
    if (const auto finger = std::exchange(finger_, std::nullopt))
        app_.release(*finger, place_);
}

} // namespace support
