#include "host/RateGameON.h"
#include "support/FlowTest.h"

namespace host {
namespace {

using testing::ElementsAre;

constexpr double hourMs = 60 * 60 * 1000;

class RateAlert : public support::FlowTest {
protected:
    /// Counts `count` more launches without the cost of them, and answers each alert that comes.
    /// Gives a '?' for each launch that asked, and a '.' for each that did not.
    std::string relaunch(int count, const std::string& answer = "Later") {
        std::string asked;
        while (count-- > 0) {
            RateGameON rateGame(main().services, "org.example.glowcoil");
            rateGame.Init();
            rateGame.ShowRate();
            asked += alertTitle().empty() ? '.' : '?';
            if (asked.back() == '?')
                answerAlert(answer);
        }
        return asked;
    }
};

TEST_F(RateAlert, ComesOnTheThirdLaunchAndNeverAgainOnceThePlayerHasRated) {
    settings.store_id = "org.example.glowcoil";
    launch();
    EXPECT_EQ(alertTitle(), "");
    EXPECT_EQ(storage["RateGame"].text("launchCount"), "1");
    EXPECT_EQ(relaunch(1), ".");

    launch();
    ASSERT_EQ(alertTitle(), "Rate Us!");
    EXPECT_EQ(stage().overlay().alerts().current()->message,
              "If you are enjoying our game,please rate us.!");
    answerAlert("Rate Us!");
    EXPECT_THAT(device.opened, ElementsAre("market://details?id=org.example.glowcoil"));
    EXPECT_EQ(storage["RateGame"].flushed.at("GameRated"), platform::StoreValue(true));
    EXPECT_EQ(relaunch(4), "....");
}

TEST_F(RateAlert, ReturnsThreeLaunchesAfterLaterButOnlyOnTheFirstDay) {
    launch();
    EXPECT_EQ(relaunch(5), ".?..?");

    storage["RateGame"].flushed["launchCount"] = std::string("lots");
    EXPECT_EQ(relaunch(4), "...?") << "a damaged count starts over";

    // The first launch was at noon.
    clock.advance(11.9 * hourMs);
    EXPECT_EQ(relaunch(3), "..?");
    clock.advance(0.2 * hourMs);
    EXPECT_EQ(relaunch(4), "....");
}

} // namespace
} // namespace host
