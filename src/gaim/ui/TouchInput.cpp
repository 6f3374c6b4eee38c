/*
 * Turns touches into a steering point and a wish to boost. As a touch starts it may be given a
 * role, which is remembered by its id: holding the boost control, steering, or holding an arrow
 * marker. Later moves and the end of the touch are matched against those ids, and what matches
 * none goes to the buttons. Boosting has two sources, the control and a double tap, and
 * double_tap_accel tells them apart so that ending one does not cut off the other.
 */
#include "gaim/ui/TouchInput.h"

#include "gaim/Main.h"
#include "gaim/render/Hud.h"

namespace gaim {
namespace {

// The boost control answers far beyond its picture, where a thumb comes to rest.
constexpr Vec boostCircleOffset{30, 80};
constexpr double boostCircleRadius = 140;
constexpr double flipCircleY = 32;
constexpr double flipCircleRadius = 40;

constexpr double doubleTapMs = 400;
constexpr double doubleTapReach = 92;
constexpr double dragThatCancelsTap = 40;

/// On a 3-unit grid, so that a resting finger does not make the snake tremble.
Vec snapped(Vec place) {
    // For example, 100 becomes 99 and 101 becomes 102.
    return Vec{roundHalfUp(place.x / 3), roundHalfUp(place.y / 3)} * 3;
}

} // namespace

void TouchInput::startTouch(const platform::Touch& touch) {
    const Vec place = placeOf(touch);
    // A touch taken by a control goes no further, so it neither steers nor reaches a button.
    if (!settled() || pressControl(touch.id, place))
        return;
    // While an arrow marker is held, a further touch is dropped before it can steer or press. In
    // Finger mode the marker is let go instead, and the new touch carries on.
    if (Finger* held = heldFinger()) {
        if (main.settings.control_mode != ControlMode::Finger)
            return;
        held->release(main.steering.twang);
    }
    // Steering does not use the touch up: it is still offered to the buttons and can count as a
    // tap. The test matters, as startSteering reads the snake.
    if (inPlay())
        startSteering(touch.id, place);
    if (!main.buttons.press(touch.id, place))
        unhandledInputDown(place);
}

void TouchInput::trackTouch(const platform::Touch& touch) {
    const Vec place = placeOf(touch);
    // Tested for whichever touch moves, the one on the boost control included, so this comes
    // before the return below.
    if (lastTap_ && axisLength(place - *lastTap_) > dragThatCancelsTap)
        lastTap_.reset();
    if (boost_touch_id == touch.id)
        return;

    if (Finger* held = heldFinger(); held && held->touch_id == touch.id) {
        // The tip moves by as much as the finger has, wherever the finger came down. With tipStart
        // at (50, 0) and touchStart at (-200, 100), a finger now at (-180, 100) from the centre
        // puts the tip at (70, 0).
        held->tip = held->tipStart + (place - main.screen.centre()) - held->touchStart;
        steerByArrow(*held);
    } else if (control_touch_id == touch.id) {
        steerByTouch(place);
        if (main.settings.control_mode == ControlMode::JoyStick)
            main.steering.pushKnob();
    }
    main.buttons.drag(touch.id, place);
}

void TouchInput::endTouch(const platform::Touch& touch) {
    if (boost_touch_id == touch.id) {
        boost_touch_id.reset();
        setAcceleration(false);
    } else if (control_touch_id == touch.id) {
        control_touch_id.reset();
        // A boost begun by a double tap lasts only until the steering touch is lifted.
        endDoubleTapBoost();
    } else {
        if (Finger* held = heldFinger(); held && held->touch_id == touch.id)
            held->release(main.steering.twang);
        if (!main.buttons.release(touch.id, placeOf(touch)))
            unhandledInputUp();
    }
}

void TouchInput::reset() {
    boost_touch_id.reset();
    control_touch_id.reset();
    // Cleared directly, because setAcceleration does nothing during a preview and otherwise may
    // write to the snake.
    double_tap_accel = snake_wmd = false;
    fingers.clear();
}

bool TouchInput::settled() const {
    return main.clock.ccfr >= FrameClock::settlingFrames;
}

bool TouchInput::inPlay() const {
    return !main.previewing() && main.world.snake && !main.world.snake->dead;
}

Vec TouchInput::placeOf(const platform::Touch& touch) const {
    // At a scale of 1.5 a touch at (100, 40) lands on (150, 60), and on a Mac on (300, 120).
    return Vec{touch.x, touch.y} * (main.is_mac ? 2 : 1) * main.screen.force_game_scale;
}

bool TouchInput::pressControl(int touchId, Vec place) {
    if (!inPlay() || !main.settings.hasBoostControl())
        return false;
    const Vec boostCircle = main.screen.centre() + main.hud->boostPlace() + boostCircleOffset;
    if (length(place - boostCircle) < boostCircleRadius) {
        boost_touch_id = touchId;
        // The control takes the boost over from a double tap, so that lifting the steering finger
        // no longer ends it.
        double_tap_accel = false;
        setAcceleration(true);
        return true;
    }
    if (length(place - Vec{main.screen.mww2, flipCircleY}) < flipCircleRadius) {
        flipControls();
        return true;
    }
    return false;
}

void TouchInput::flipControls() {
    bool& flipped = main.settings.flipped_controls;
    flipped = !flipped;
    main.store.saveFlippedControls(flipped);
    main.hud->repositionControls(flipped, main.steering);
}

void TouchInput::startSteering(int touchId, Vec place) {
    const ControlMode mode = main.settings.control_mode;
    if (mode == ControlMode::Arrow) {
        constexpr double aheadOfHead = 39;
        // The marker starts out in the direction last steered, so touching down does not turn the
        // snake until the finger moves.
        const Vec tip =
            unitVector(main.steering.twang) * (main.world.snake->sc * main.view.gsc * aheadOfHead);
        for (Finger& older : fingers)
            older.current = false;
        steerByArrow(fingers.add({.touch_id = touchId,
                                  .touchStart = place - main.screen.centre(),
                                  .tipStart = tip,
                                  .tip = tip,
                                  .drawn = tip}));
    } else if (mode == ControlMode::Finger || !control_touch_id) {
        // In Finger mode the newest touch takes the steering over. Otherwise the first one keeps
        // it until it is lifted.
        control_touch_id = touchId;
        steerByTouch(place);
    }
}

void TouchInput::steerByTouch(Vec place) {
    main.steering.pointAt(snapped(place) - main.screen.centre());
}

void TouchInput::steerByArrow(const Finger& finger) {
    main.steering.pointAt(snapped(finger.tip));
    // Kept for the next marker, which starts out from this angle.
    main.steering.twang = angleOf(snapped(finger.tip));
}

/// There is never more than one: while it is held, no other touch makes a marker.
Finger* TouchInput::heldFinger() {
    const auto held = std::ranges::find(fingers, false, &Finger::dead);
    return held == fingers.end() ? nullptr : &*held;
}

void TouchInput::unhandledInputDown(Vec place) {
    const double now = main.services.clock.now();
    const bool secondTap = lastTap_ && now - last_touch_mtm < doubleTapMs &&
                           axisLength(place - *lastTap_) < doubleTapReach;
    if (secondTap && (main.run.connected || main.run.single_player)) {
        double_tap_accel = true;
        setAcceleration(true);
    }
    // A second tap is stored like a first one. With taps in one place at 0, 300 and 600 ms, both
    // the second and the third count as double taps.
    last_touch_mtm = now;
    lastTap_ = place;
}

void TouchInput::unhandledInputUp() {
    if (snake_wmd)
        endDoubleTapBoost();
}

void TouchInput::endDoubleTapBoost() {
    // Leaves a boost that came from the boost control alone.
    if (std::exchange(double_tap_accel, false))
        setAcceleration(false);
}

void TouchInput::setAcceleration(bool on) {
    if (main.previewing())
        return;
    // A local game's snake is told at once; in other games only the wish is recorded.
    if (main.run.single_player && main.world.snake)
        main.world.snake->accelerating = on;
    snake_wmd = on;
}

} // namespace gaim
