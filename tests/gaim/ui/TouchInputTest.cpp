/*
 * Plays with real touches in each control mode and checks where the snake heads, whether it boosts
 * and which finger does what. playWith() stores the mode, launches and starts a big run; heads()
 * then gives the snake time to turn, while doubleTapBoosts() and pressBoosts() try a boost and
 * make sure that it ends on release. The last tests are about touches around a run: fingers still
 * down at death, taps during the launch, and two menu buttons pressed at once.
 */
#include "support/FlowTest.h"

namespace gaim {
namespace {

class Controls : public support::FlowTest {
protected:
    static constexpr Vec flipIcon{0, -208};

    void playWith(ControlMode mode) {
        // Written before launch(), which is when the mode is read.
        stored().flushed["control_mode"] = std::to_string(static_cast<int>(mode));
        launch();
        // A small snake has no length to pay for a boost with.
        playBig();
    }

    /// Whether the snake has come round to that way, given the time to.
    testing::AssertionResult heads(Vec way) {
        runFor(1200);
        // remainder() folds the difference into -pi to pi, so an angle of 6.27 is about 0.013 away
        // from 0 and not nearly a full turn.
        const double off = std::remainder(player().ang - angleOf(way), pi2);
        return testing::AssertionResult(std::abs(off) < 0.06) << off << " radians off";
    }

    /// Two taps, the second held for a frame. Tells whether the snake boosted while it was.
    bool doubleTapBoosts(Vec first, double pauseMs, Vec second) {
        // Long enough that an earlier tap cannot pair up with the first one here, since the second
        // tap has to follow within about 400 ms.
        runFor(500);
        release(press(first), first);
        frame(pauseMs);
        const int touch = press(second);
        frame();
        const bool boosted = player().accelerating;
        release(touch, second);
        EXPECT_FALSE(player().accelerating);
        return boosted;
    }

    bool pressBoosts(Vec place) {
        // Without this pause, the press could count as the second half of a double tap and boost
        // for the wrong reason.
        runFor(500);
        const int touch = press(place);
        const bool boosted = player().accelerating;
        release(touch, place);
        EXPECT_FALSE(player().accelerating);
        return boosted;
    }

    Hud& hud() { return *main().hud; }
};

TEST_F(Controls, ByFingerTheSnakeHeadsForTheNewestTouch) {
    playWith(ControlMode::Finger);
    EXPECT_FALSE(hud().boost_ii.visible || hud().flippa_ii.visible || hud().joystick_ii.visible);
    const int first = press({200, 0});
    EXPECT_TRUE(heads({1, 0}));
    drag(first, {0, -150});
    EXPECT_TRUE(heads({0, -1}));
    drag(first, {-9, 9});
    EXPECT_TRUE(heads({0, -1})) << "too near to the head to mean anything";

    // The newer finger takes over the steering, so what the first one still does is ignored. The
    // last direction stays after the release.
    const int second = press({-150, 150});
    drag(first, {200, 0});
    release(first, {200, 0});
    EXPECT_TRUE(heads({-1, 1}));
    drag(second, {150, 150});
    release(second, {150, 150});
    EXPECT_TRUE(heads({1, 1}));

    EXPECT_FALSE(pressBoosts(hud().boostPlace()));
    tap(flipIcon);
    EXPECT_FALSE(main().settings.flipped_controls);
}

TEST_F(Controls, ADoubleTapBoostsAnywhereIfItIsQuickAndNear) {
    playWith(ControlMode::Finger);
    // The hidden screens have buttons all over the middle.
    for (double x = -400; x <= 400; x += 100)
        for (const double y : {-200, -80, 10, 100, 200})
            EXPECT_TRUE(doubleTapBoosts({x, y}, 100, {x, y})) << x << ", " << y;

    // The distance is limited along each axis, somewhere between 91 and 93, and not as a circle:
    // {91, 91} is about 129 away and counts, {93, 0} does not. The time limit lies between 399 and
    // 401 ms.
    EXPECT_TRUE(doubleTapBoosts({}, 399, {91, 91}));
    EXPECT_FALSE(doubleTapBoosts({}, 401, {}));
    EXPECT_FALSE(doubleTapBoosts({}, 100, {93, 0}));

    runFor(500);
    const int swipe = press({});
    drag(swipe, {0, 41});
    release(swipe, {0, 41});
    press({});
    EXPECT_FALSE(player().accelerating) << "a swipe is no tap";
}

TEST_F(Controls, TheArrowFollowsOneFingerWhileAnotherBoosts) {
    playWith(ControlMode::Arrow);
    EXPECT_TRUE(hud().boost_ii.visible && hud().flippa_ii.visible && !hud().joystick_ii.visible);

    const Vec ahead = unitVector(player().ang);
    const Vec start{-200, 50};
    const int steering = press(start);
    EXPECT_TRUE(heads(ahead)) << "wherever the finger lands, the arrow starts straight ahead";
    const Vec arrow = main().touches.fingers.begin()->tip;
    // The arrow's tip moves along with the finger from wherever it started, so the finger is moved
    // by the difference that brings the tip to 120 units in the wanted direction. With a tip at
    // {50, 0}, aiming at {0, 1} moves the finger by {-50, 120}.
    const auto aim = [&](Vec way) { drag(steering, start - arrow + way * 120); };
    aim({-ahead.y, ahead.x});
    EXPECT_TRUE(heads({-ahead.y, ahead.x}));

    // A second finger away from the boost button neither steers nor disturbs the first.
    const int stray = press({100, -100});
    drag(stray, {-100, 100});
    release(stray, {-100, 100});
    EXPECT_TRUE(heads({-ahead.y, ahead.x}));

    const double cruising = player().ssp;
    const int boost = press(hud().boostPlace());
    // The boost belongs to the finger that began on the button and goes on when it slides off.
    drag(boost, {});
    aim(ahead);
    EXPECT_TRUE(heads(ahead));
    EXPECT_GT(player().sp, 2 * cruising);
    // Lifting the steering finger must not end the boost that the other one holds.
    release(steering, start);
    EXPECT_TRUE(player().accelerating);
    release(boost, {});
    runFor(1500);
    EXPECT_NEAR(player().sp, cruising, 0.1);
    EXPECT_EQ(main().touches.fingers.begin(), main().touches.fingers.end());

    EXPECT_TRUE(doubleTapBoosts({}, 100, {}));
}

TEST_F(Controls, TheJoystickSteersFromItsCentreAndSwapsSidesWithTheBoost) {
    playWith(ControlMode::JoyStick);
    EXPECT_TRUE(hud().joystick_ii.visible && hud().joystick_bg_ii.visible);
    const Vec left{-337, 160};
    const Vec right{337, 160};

    const int thumb = press(left + Vec{60, 0});
    EXPECT_TRUE(heads({1, 0}));
    drag(thumb, left + Vec{0, -60});
    const int stray = press(left + Vec{-60, 0});
    EXPECT_TRUE(heads({0, -1})) << "the first finger keeps the stick";
    // The stick is drawn 24 from its centre although the finger is 60 away.
    EXPECT_NEAR(hud().joystick_ii.y, left.y - 24, 0.1);
    release(stray, left);
    release(thumb, left);

    // The boost answers in a wide circle about a point on the bottom edge.
    EXPECT_TRUE(pressBoosts({367, 101}));
    EXPECT_FALSE(pressBoosts({367, 99}));
    EXPECT_FALSE(pressBoosts(left));

    // The icon answers up to about 40 from its middle: 41 saves nothing, 39 flips the controls.
    tap(flipIcon + Vec{41, 0});
    EXPECT_EQ(stored().text("flipped_controls"), "");
    tap(flipIcon + Vec{39, 0});
    EXPECT_EQ(stored().text("flipped_controls"), "yes");

    // Launches again, so the swapped sides have to come from the store. Pressing left of the
    // right-hand centre now steers left, and that heading stays after the release.
    playWith(ControlMode::JoyStick);
    EXPECT_TRUE(pressBoosts(left));
    EXPECT_FALSE(pressBoosts(right + Vec{-60, 0}));
    EXPECT_TRUE(heads({-1, 0}));
    tap(flipIcon);
    EXPECT_EQ(stored().text("flipped_controls"), "no");
    // This flip takes effect within the same run, without another launch.
    EXPECT_TRUE(pressBoosts(right));
}

TEST_F(Controls, FingersLeftDownAtDeathHoldUpNeitherTheMenuNorTheNextRun) {
    launch();
    playOnline();
    // These two touches are deliberately never released, so the steering and the boost are still
    // held at the death.
    press({-200, 0});
    press(hud().boostPlace());
    die();
    ASSERT_TRUE(reachesMenu());
    playOnline();
    ASSERT_TRUE(main().run.playing);
    EXPECT_FALSE(player().accelerating || main().touches.boosting());
}

TEST_F(Controls, TouchesCountOnlyOnceTheFirstFramesHavePassed) {
    int tries = 0;
    // Runs before each frame, also those inside launch(), and taps Play as soon as there is a menu
    // to tap.
    beforeFrame = [&] {
        if (host().main && main().screens) {
            flick(menu().playbtn);
            ++tries;
        }
    };
    launch();
    // Proves that taps were really made and ignored. The hook stays in place, so the next frame's
    // tap starts the run.
    EXPECT_GT(tries, 0);
    EXPECT_FALSE(main().run.playing);
    frame();
    EXPECT_TRUE(main().run.playing);
}

TEST_F(Controls, TwoFingersOnTwoMenuButtonsStartOneThing) {
    launch();
    for (const Btn* second : {&menu().playbtn, &menu().offlinebtn, &menu().FreeSkinBtn,
                              &menu().selectthemesbtn, &menu().settingsbtn}) {
        const int one = press(centreOf(menu().skinbtn));
        const int two = press(centreOf(*second));
        release(one, centreOf(menu().skinbtn));
        release(two, centreOf(*second));
        settle();
        // The first finger wins: only one screen is open, and since the Back button of the skins
        // screen then leads to the menu, it is that one.
        EXPECT_EQ(std::ranges::count(screens().overlays(), true, &Screen::shown), 1);
        EXPECT_FALSE(main().run.single_player || adCardShown());
        tap(screens().skins.Back_Skin_Btn);
        ASSERT_TRUE(reachesMenu());
    }
}

} // namespace
} // namespace gaim
