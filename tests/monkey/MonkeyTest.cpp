/*
 * Lets monkeys loose on the app, one for each seed, and asks two things of it. After every frame
 * the menu must be whole if no run and no screen is on. At the end a sensible player must find the
 * way back to the menu and into a new run. Seeds, their number and the minutes can be set by
 * environment variables.
 */
#include "monkey/Monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

using support::AppHarness;

// Only an unset variable gives `otherwise`. One that holds no number makes std::stoi throw, which
// fails the test.
int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

/// What a player who wants the menu would do next. In a run: nothing, until the snake has crashed.
void headForMenu(AppHarness& app) {
    const gaim::Screens& screens = app.screens();
    // Takes one step per call, and deals with what lies on top first: an alert or an ad card comes
    // before the screens.
    if (!app.alertTitle().empty())
        app.stage().keyPressed(platform::Key::Back);
    else if (app.adCardShown())
        app.closeAdCard();
    else if (screens.startSize.shown)
        app.tap(screens.startSize.smallSnakebtn);
    else if (screens.continuePrompt.shown)
        app.tap(screens.continuePrompt.noButton);
    else if (screens.themes.shown)
        app.tap(screens.themes.okButton.disabled() ? screens.themes.nextBgButton
                                                   : screens.themes.okButton);
    else if (screens.settings.shown)
        app.tap(screens.settings.settingsokbtn);
    else if (screens.skins.shown)
        app.tap(screens.skins.Back_Skin_Btn);
}

/// The next run would put a stranded menu right, so this is asked after every frame.
bool menuIsWholeWheneverNothingElseIsOn(AppHarness& app) {
    const gaim::Main& main = app.main();
    // While something else is on there is nothing to judge, and true lets the monkey go on.
    if (!main.run.idle() || std::ranges::any_of(app.screens().overlays(), &gaim::Screen::shown))
        return true;
    EXPECT_TRUE(main.layers.login_layer.visible);
    EXPECT_EQ(main.layers.login_layer.alpha, 1);
    EXPECT_TRUE(main.nickname.clip.attached());
    EXPECT_EQ(main.nickname.clip.alpha, 1);
    EXPECT_TRUE(main.world.snakes.empty());
    EXPECT_TRUE(std::ranges::none_of(app.menu().buttonSet(), &gaim::Btn::disabled));
    // The expectations do not throw, so this result is what ends the session at the first bad
    // frame, before the same faults are reported again for the next.
    return !testing::Test::HasFailure();
}

void expectWorkingMenu(AppHarness& app) {
    // Allows up to five minutes of the app's time, a second per step, because a run left by the
    // monkey has to end by itself.
    for (int step = 0; step < 300 && !app.atMenu(); ++step) {
        headForMenu(app);
        app.runFor(1000);
    }
    // This leaves only the helper; the test goes on with the next seed.
    ASSERT_TRUE(app.atMenu());
    app.runFor(500);

    for (const gaim::Btn* button : app.menu().buttonSet())
        EXPECT_EQ(button->ii.color, display::white) << "a button is stuck down";

    const gaim::Main& main = app.main();
    // The monkey may have left the network unreachable.
    app.reachability.changeTo(true);
    app.tap(app.menu().playbtn);
    EXPECT_TRUE(app.runUntil([&] { return main.run.single_player && main.run.jcfr == 1; }));
    EXPECT_TRUE(main.layers.stats_layer.visible);
}

// scripts/monkey runs it for much longer.
TEST(Monkey, CannotBreakTheAppOrKeepAPlayerFromTheMenu) {
    const int firstSeed = fromEnvironment("MONKEY_SEED", 1);
    const int seeds = fromEnvironment("MONKEY_SEEDS", 5);
    const int minutes = fromEnvironment("MONKEY_MINUTES", 2);

    std::map<std::string, int> reached;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        // Names the seed in each failure. MONKEY_SEED with that number and MONKEY_SEEDS=1 repeat
        // it alone.
        SCOPED_TRACE("seed " + std::to_string(seed));
        monkey::Monkey monkey(seed);
        monkey.abuse(minutes, menuIsWholeWheneverNothingElseIsOn);
        expectWorkingMenu(monkey.letGo());
        for (const auto& [situation, count] : monkey.reached())
            reached[situation] += count;
    }
    // The counts are summed over the seeds, so a situation may be missing from one session but not
    // from all of them.
    for (const auto& [situation, count] : reached) {
        std::cout << "reached: " << count << ' ' << situation << '\n';
        EXPECT_GT(count, 0) << situation;
    }
}

} // namespace
