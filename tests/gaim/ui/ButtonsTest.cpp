/*
 * Checks which button a touch belongs to, when it clicks and how it is tinted meanwhile. The tests
 * send press, drag and release to Buttons with a finger number and collect the letters of the
 * clicked buttons in `clicks`; tap() returns those letters and empties it. Tints move only when
 * runTicks() passes time.
 */
#include "gaim/ui/Buttons.h"

#include <gtest/gtest.h>

namespace gaim {
namespace {

using display::Sprite;

class Button : public testing::Test {
protected:
    /// Covers 0 to 100 both ways, and writes its letter into `clicks`.
    Btn& add(Sprite& layer, char letter, double padding = 0) {
        return buttons.makeBtn(layer, display::Texture(display::Bitmap(100, 100)),
                               {.touch_padding = padding}, [this, letter] { clicks += letter; });
    }

    /// The letters of the buttons that it clicked.
    std::string tap(Vec place) {
        buttons.press(1, place);
        buttons.release(1, place);
        return std::exchange(clicks, "");
    }

    void runTicks(double ticks) {
        FrameClock clock(0);
        clock.vfr = ticks;
        buttons.easeTints(clock);
    }

    static constexpr Vec inside{50, 50};
    static constexpr Vec outside{200, 50};

    Sprite root;
    Sprite& menu = root.add<Sprite>();
    // Added after menu and therefore above it, which decides who gets a touch where both have a
    // button.
    Sprite& prompt = root.add<Sprite>();
    Buttons buttons{root};
    std::string clicks;
};

TEST_F(Button, TakesTouchesUpToTheEdgeOfItsPaddingWhereverItIsNow) {
    // A padding of 8 widens 0 to 100 into -8 to 108, edges included. After the move by 150 the
    // area goes with the button, so x = 50 misses.
    Btn& button = add(menu, 'a', 8);
    EXPECT_EQ(tap({108, 108}), "a");
    EXPECT_EQ(tap({-8, -8}), "a");
    EXPECT_EQ(tap({108.5, 50}), "");

    button.moveTo(150, 0);
    EXPECT_EQ(tap(inside), "");
    EXPECT_EQ(tap(outside), "a");
}

TEST_F(Button, DimsUnderTheFingerAndClicksOnlyIfLetGoThere) {
    const Btn& button = add(menu, 'a');
    buttons.press(1, inside);
    runTicks(10);
    EXPECT_EQ(button.ii.color, 0xC0C0C0U);
    runTicks(40);
    EXPECT_EQ(button.ii.color, 0x666666U);
    buttons.drag(1, outside);
    runTicks(40);
    EXPECT_EQ(button.ii.color, 0xFFFFFFU);
    buttons.release(1, outside);
    EXPECT_EQ(clicks, "");

    buttons.press(2, outside);
    buttons.release(2, inside);
    EXPECT_EQ(clicks, "") << "a touch that began elsewhere";

    // Leaving and coming back keeps the touch; only the place of release counts.
    buttons.press(3, inside);
    buttons.drag(3, outside);
    buttons.drag(3, inside);
    buttons.release(3, inside);
    EXPECT_EQ(clicks, "a");
}

TEST_F(Button, UnderTwoFingersClicksOnce) {
    add(menu, 'a');
    buttons.press(1, inside);
    buttons.press(2, inside);
    buttons.release(1, inside);
    buttons.release(2, inside);
    EXPECT_EQ(clicks, "a");
}

TEST_F(Button, OnTheUpperScreenWinsAndWithinAScreenTheLatestEnabled) {
    Btn& upper = add(prompt, 'p');
    Btn& first = add(menu, 'a');
    add(menu, 'b');
    EXPECT_EQ(tap(inside), "p");
    upper.disable();
    EXPECT_EQ(tap(inside), "b");
    first.disable();
    // Enabling puts a button on top of the others of its screen, so 'a' now wins over the later
    // 'b'.
    first.enable();
    EXPECT_EQ(tap(inside), "a");
}

TEST_F(Button, DisabledWhileHeldLetsGo) {
    Btn& button = add(menu, 'a');
    buttons.press(1, inside);
    runTicks(40);
    // Disabling drops the finger for good: enabling again before the release must neither click
    // nor leave the button dim.
    button.disable();
    button.enable();
    buttons.release(1, inside);
    EXPECT_EQ(clicks, "");
    runTicks(40);
    EXPECT_EQ(button.ii.color, 0xFFFFFFU);
    EXPECT_EQ(tap(inside), "a");
}

TEST_F(Button, MayKillItselfInItsClick) {
    Btn& button = add(menu, 'a');
    button.clicked = [&] {
        // The handler goes on after kill() and still uses what it captured, so the button must not
        // be destroyed before the click has returned.
        button.kill();
        clicks += 'k';
    };
    EXPECT_EQ(tap(inside), "k");
    runTicks(1);
    EXPECT_TRUE(menu.children().empty());
    EXPECT_FALSE(buttons.press(1, inside));
}

} // namespace
} // namespace gaim
