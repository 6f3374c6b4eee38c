// Whole runs, played by touch. For a longer sweep, repeat them with other seeds:
//   run_tests --gtest_filter='*SeededRuns*' --gtest_repeat=50 --gtest_shuffle

#include "gaim/arena/RunWatch.h"
#include "support/TestPlayer.h"

#include <gtest/gtest.h>

#include <iostream>

namespace gaim {
namespace {

using support::AppHarness;
using support::TestPlayer;

struct Style {
    const char* name;
    ControlMode mode;
    double frameMs;
};

// GoogleTest finds this by its name and argument and uses it to show the style in the test's
// messages.
void PrintTo(const Style& style, std::ostream* out) {
    *out << style.name;
}

class SeededRuns : public testing::TestWithParam<std::tuple<Style, int>> {
protected:
    static Style style() { return std::get<Style>(GetParam()); }

    // Without shuffling the round is 0, so ordinary runs repeat exactly. With it, GoogleTest
    // changes its seed on each repeat, and so does the round. The three parts do not overlap:
    // round 3, number 2 and a mode numbered 1 give 321.
    static std::uint64_t seed() {
        const bool sweep = GTEST_FLAG_GET(shuffle);
        const int round = sweep ? testing::UnitTest::GetInstance()->random_seed() : 0;
        return 100 * round + 10 * std::get<int>(GetParam()) + static_cast<int>(style().mode);
    }

    SeededRuns() {
        app.flags.has_ads = false;
        app.stored().flushed["control_mode"] = std::to_string(static_cast<int>(style().mode));
        app.launch();
        // The watch needs the launched app, so it is made here and not along with the other
        // members.
        watch.emplace(app.main());
    }

    enum class Temper { Careful, Reckless };

    /// A run that outlasts its time is ended at the border.
    void playRun(int points, Temper temper, double ms = 20'000) {
        app.main().playOffline(points, false);
        ASSERT_TRUE(app.main().run.playing);
        const double end = app.clock.now() + ms;
        // A failed check inside look() ends only that call. Asking for failures here stops the run
        // at the first broken frame.
        while (!app.main().run.idle() && !HasFailure()) {
            ASSERT_LT(app.clock.now(), end + 5000) << "the menu never came back";
            if (app.clock.now() > end && !app.player().dead)
                app.player().moveHeadTo({});
            // A reckless player falls back on ordinary play once it is dead, because there is
            // nobody left to steer at a rival.
            if (temper == Temper::Careful || !cutOffNearestRival())
                player.act();
            app.frame(style().frameMs);
            watch->look();
        }
    }

    /// Tends to end badly for one of the two.
    bool cutOffNearestRival() {
        const Snake& me = app.player();
        // The player and the dead count as 1e9 away, so they are chosen only when no live rival is
        // left, and then the gap is too wide for a boost.
        const auto gap = [&](const auto& snake) {
            return snake.get() == &me || snake->dead ? 1e9 : length(snake->head() - me.head());
        };
        if (me.dead)
            return false;
        const auto& rival = *std::ranges::min_element(app.main().world.snakes, {}, gap);
        player.boost(gap(rival) < 400);
        // Aims 120 ahead of the rival's head, to lie across its path.
        player.steer(angleOf(rival->head() + unitVector(rival->ang) * 120 - me.head()));
        return true;
    }

    /// Snakes are culled further out than pellets lie, so by itself the game all but never culls an
    /// eater. This draws the line at the screen's edge instead.
    void cullCloseBy() {
        app.beforeFrame = [&view = app.main().view] { view.farBox = view.bodyBox; };
    }

    AppHarness app{seed()};
    TestPlayer player{app};
    std::optional<RunWatch> watch;
};

TEST_P(SeededRuns, KeepTheArenaSoundWhateverHappens) {
    SCOPED_TRACE(testing::Message() << "seed " << seed());
    const Sightings& seen = watch->seen;
    for (const int points : {smallStart, bigStart, 405})
        playRun(points, Temper::Careful, 60'000);
    // Some events are rare, so runs are repeated until they have been seen. The limit turns an
    // event that never comes into a failed expectation below, not an endless loop.
    constexpr int mostTries = 100;
    for (int run = 0; run < mostTries && (seen.rivalsKilled == 0 || seen.playerGone == 0); ++run)
        playRun(20, Temper::Reckless);
    // This comes after the other runs because it stays in force from here on and changes how soon
    // snakes are culled.
    cullCloseBy();
    for (int run = 0; run < mostTries && seen.eaterCulled == 0; ++run)
        playRun(smallStart, Temper::Careful);
    std::cout << "seed " << seed() << ": " << seen << '\n';

    // The checks in look() prove little if nothing happened, so each kind of event must have
    // occurred at least once.
    EXPECT_GT(seen.rivalsBorn, 0);
    EXPECT_GT(seen.rivalsKilled, 0);
    EXPECT_GT(seen.rivalsCulled, 0);
    EXPECT_GT(seen.rivalRacing, 0);
    EXPECT_GT(seen.playerBoosting, 0);
    EXPECT_GT(seen.playerGrew, 0);
    EXPECT_GT(seen.rankChanges, 0);
    EXPECT_GT(seen.playerGone, 0);
    EXPECT_GT(seen.eaterCulled, 0);
    EXPECT_GT(seen.targetCulled, 0);
}

constexpr Style styles[] = {{"finger at 30 Hz", ControlMode::Finger, 1000.0 / 30},
                            {"arrow at 60 Hz", ControlMode::Arrow, 1000.0 / 60},
                            {"joystick at 15 Hz", ControlMode::JoyStick, 1000.0 / 15}};

INSTANTIATE_TEST_SUITE_P(EveryMode, SeededRuns,
                         testing::Combine(testing::ValuesIn(styles), testing::Range(0, 4)));

/// Every snake, pellet and rank, frame by frame.
std::vector<double> traceOfRun(std::uint64_t seed) {
    AppHarness app(seed);
    app.launch();
    app.main().playOffline(smallStart, false);
    std::vector<double> trace;
    // Called before each frame, so the trace follows the whole course of the run and not just its
    // end.
    app.beforeFrame = [&] {
        for (const auto& snake : app.main().world.snakes)
            trace.insert(trace.end(), {snake->xx, snake->yy, snake->tl});
        for (const auto& food : app.main().world.foods)
            trace.insert(trace.end(), {food->xx, food->yy});
        trace.push_back(app.main().leaderboard.rank);
    };
    TestPlayer(app).playFor(15'000);
    return trace;
}

TEST(SameSeedAndTouches, GiveTheSameRunTwice) {
    const std::vector<double> first = traceOfRun(7);
    // Two empty traces would be equal as well, so the length is checked first. The other seed
    // shows that the trace does depend on it. Comparing inside EXPECT_TRUE keeps thousands of
    // numbers out of a failure message.
    ASSERT_GT(first.size(), 10'000u);
    EXPECT_TRUE(traceOfRun(7) == first);
    EXPECT_FALSE(traceOfRun(8) == first);
}

} // namespace
} // namespace gaim
