// A run from its start to the emptied world, as the whole app plays it.

#include "support/TestPlayer.h"

#include <gmock/gmock.h>

#include <set>

namespace gaim {
namespace {

using namespace std::string_literals;

// Plays runs through the whole app, started and left as its menu would. The app is declared before
// the player that refers to it, and the launch comes last, when both exist and the flags are set.
class ARun : public testing::Test {
protected:
    ARun() {
        app.flags.has_ads = false;
        app.launch();
    }

    // While a run is on, this changes nothing and returns the snake already playing. So a loop
    // must end each run before it starts the next.
    Snake& start(int points = smallStart) {
        app.main().playOffline(points, false);
        return app.player();
    }

    void abandon() { app.main().resetGame(); }

    void dieAtTheBorder() {
        // This is the corner of the world, not its centre, which is at (21,600, 21,600). The frame
        // after it lets the game notice the death.
        app.player().moveHeadTo({});
        app.frame();
    }

    support::AppHarness app;
    support::TestPlayer player{app};
};

TEST_F(ARun, StartsFacingTheCentreWithItsBodyBehindItAmongPellets) {
    app.main().nickname.setText("abcdefghijklmnopqrstuvwxyz");
    const Snake& snake = start(bigStart);
    const Main& main = app.main();

    const Vec centre{21'600, 21'600};
    const Vec heading = unitVector(snake.ang);
    // The head starts one step short of the centre and the tail end 4200 from it on the same line,
    // so the body lies straight behind the head.
    EXPECT_LT(length(centre - snake.head() - heading * msl), 1e-6);
    EXPECT_LT(length(centre - snake.pts.front().position() - heading * 4200), 1e-6);
    EXPECT_EQ(snake.pts.back().position(), snake.head());
    EXPECT_EQ(main.view.centre(), snake.head());
    EXPECT_EQ(main.steering.twang, snake.ang);
    EXPECT_NEAR(snake.sc, 1.9245, 1e-4);
    EXPECT_EQ(snake.sp, 5.39);

    // cm1() is one less than the number of pellets: 99 stands for 100 of them, and -1 for none.
    EXPECT_EQ(main.world.foods.cm1(), 99);
    for (const auto& food : main.world.foods)
        EXPECT_LE(axisLength(food->position() - snake.head()), 801);

    EXPECT_EQ(snake.nick, "abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(app.main().leaderboard.fake_me().n, snake.nick);
    EXPECT_EQ(app.stored().text("Nickname"), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(main.leaderboard.rank, 500);

    EXPECT_EQ(start(smallStart).sct, bigStart) << "a second start changes nothing";
}

TEST_F(ARun, WearsTheStoredSkinOrARandomOneWhereThatIsOneOrNoSkin) {
    const std::set<int> random{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Skin 1 and text that is not a plain whole number, such as "05" or "2.5", lead to a draw from
    // 1 to 9. Skin 0 is a real choice and is kept.
    for (const auto& [stored, expected] : {std::pair{"0", std::set{0}},
                                           {"127", {127}},
                                           {"2147483647", {7}},
                                           {"1", random},
                                           {"", random},
                                           {"05", random},
                                           {"-1", random},
                                           {"2.5", random},
                                           {"NaN", random},
                                           {"Infinity", random}}) {
        app.stored().flushed["snakercv"] = std::string(stored);
        std::set<int> worn;
        // If the nine skins come up evenly, 150 runs miss one of them with a chance of about 2 in
        // 10 million: 9 * (8 / 9) ^ 150.
        for (int run = 0; run < 150; ++run) {
            worn.insert(start().look.rcv);
            abandon();
        }
        EXPECT_EQ(worn, expected) << '"' << stored << '"';
    }
}

TEST_F(ARun, WearsTheCustomSkinOnlyWhileThatIsWanted) {
    app.stored().flushed["custom_skin"] = platform::Bytes{0, 0, 0, 0, 0, 0, 0, 0, 1, 7, 1, 11};
    for (const bool wanted : {true, false}) {
        app.stored().flushed["want_custom_skin"] = wanted;
        EXPECT_EQ(start().look.cusk, wanted);
        abandon();
    }
}

TEST_F(ARun, FollowsTheFingerAndBoostsInEveryMode) {
    for (const auto mode : {ControlMode::Finger, ControlMode::Arrow, ControlMode::JoyStick}) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode));
        app.main().settings.control_mode = mode;
        // A boost is paid for in length, and a snake of 2 points cannot keep one up, so this one
        // starts with 20.
        const Snake& snake = start(20);
        for (const double heading : {2.0, 5.0}) {
            player.steer(heading);
            app.runFor(800);
            EXPECT_NEAR(snake.ang, heading, 0.04);
        }
        player.boost(true);
        app.runFor(500);
        EXPECT_EQ(snake.sp, 14);
        player.letGo();
        app.runFor(400);
        EXPECT_EQ(snake.sp, snake.ssp);
        abandon();
    }
}

TEST_F(ARun, EndsWithTheScoreKeptAndTheWorldEmptied) {
    const Main& main = app.main();
    app.stored().flushed["snakercv"] = "12"s;
    // The best score only ever rises: after 330, a run that ends with 10 leaves it alone, and 2029
    // replaces it.
    for (const auto& [points, score, best] :
         {std::tuple{22, 330, "330"}, {2, 10, "330"}, {100, 2029, "2029"}}) {
        start(points);
        // With no pellet about, the snake cannot grow in its last frame, and the score follows
        // from the starting length alone.
        app.main().world.foods.clear();
        app.analytics.events.clear();
        dieAtTheBorder();
        EXPECT_EQ(main.run.final_score, score);
        EXPECT_EQ(main.run.lastOfflineSnakeLength, points);

        app.runFor(1700);
        EXPECT_EQ(app.stored().flushed["best_score"], platform::StoreValue(std::string(best)));
        EXPECT_TRUE(main.run.playing);
        ASSERT_TRUE(app.runUntil([&] { return app.atMenu(); }, 1000));
        EXPECT_THAT(app.analytics.events,
                    testing::ElementsAre("progression complete Offline Theme0 Snake12"));
        EXPECT_TRUE(!main.world.snake && main.world.snakes.empty() && main.world.os.empty());
        EXPECT_EQ(main.world.foods.cm1(), -1);
        EXPECT_EQ(main.leaderboard.rank, 0);
    }
}

TEST_F(ARun, ItsScoreIsSafeWhenTheAppIsSentAwayAndKilledAtOnce) {
    start(22);
    app.main().world.foods.clear();
    dieAtTheBorder();
    // The score must still be waiting to be written here, or the rest would prove nothing. Going
    // to the background has to write it, since dropping the pending values stands for the app
    // being killed.
    ASSERT_FALSE(app.stored().flushed.contains("best_score"));

    app.stage().activeChanged(false);
    app.storage.dropPending();
    EXPECT_EQ(app.stored().text("best_score"), "330");
}

TEST_F(ARun, StandsStillInTheBackgroundAndDoesNotCatchUp) {
    const Snake& snake = start();
    app.frame();
    const Vec place = snake.head();
    app.stage().activeChanged(false);
    app.runFor(5000);
    EXPECT_EQ(snake.head(), place);

    app.stage().activeChanged(true);
    app.frame();
    // The five seconds away count as one frame of the greatest length allowed. In a local run that
    // is 7.8 ticks, so at speed 5.39 the snake moves 5.39 * 7.8 / 4, about 10.5.
    EXPECT_NEAR(length(snake.head() - place), 5.39 * 7.8 / 4, 1e-6);
}

TEST(StartUp, SuitsTheLanguageAndTheSizeOfTheDevice) {
    for (const auto& [language, dpi, name, spacing] : {std::tuple{"pt-BR", 440.0, "(Voce!)", 8.5},
                                                       {"EN", 160, "(You!)", 6.5},
                                                       {"", 96, "", 6.5}}) {
        support::AppHarness app;
        // The device has to be described before the launch, which settles the name and the
        // spacing. So each case gets an app of its own.
        app.device.reported.language = language;
        app.device.reported.fullScreenWidth = 1920;
        app.device.reported.dpi = dpi;
        app.launch();
        EXPECT_EQ(app.main().blanknick, name);
        EXPECT_EQ(app.main().rules.bsep, spacing);
    }
}

} // namespace
} // namespace gaim
