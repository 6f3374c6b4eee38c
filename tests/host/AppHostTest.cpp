/*
 * Plays whole sessions of the app on fake devices and checks what surrounds the game: the back
 * key, ads between screens, ad reports and time spent in the background. Each test launches the
 * app, taps its way to a screen or a run, and then reads alerts, ad cards, analytics events or
 * stored values. What is seeded in the settings or the store has to be there before launch().
 */
#include "support/FlowTest.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Host : public support::FlowTest {
protected:
    /// Opens a screen once an interstitial has had the time to load, and closes both again.
    bool openingShowsAnAd(const gaim::Btn& opener, const gaim::Btn& closer) {
        // The wait goes past loadMs, so a false result means that no ad was allowed here, not that
        // one was still loading.
        runFor(platform::LocalAds::loadMs + 100);
        tapAndSettle(opener);
        const bool shown = adCardShown();
        if (shown)
            closeAdCard();
        tap(closer);
        EXPECT_TRUE(reachesMenu());
        return shown;
    }

    /// For the settings, the skins and the themes.
    std::array<bool, 3> screensWithAds() {
        // A braced list is evaluated from left to right, so the screens are visited in this order,
        // and each is back at the menu before the next opens.
        return {openingShowsAnAd(menu().settingsbtn, screens().settings.settingsokbtn),
                openingShowsAnAd(menu().skinbtn, screens().skins.Back_Skin_Btn),
                openingShowsAnAd(menu().selectthemesbtn, screens().themes.okButton)};
    }
};

TEST_F(Host, TheBackKeyAsksBeforeItLeaves) {
    launch();
    playOnline();
    stage().keyPressed(platform::Key::Menu);
    EXPECT_EQ(alertTitle(), "");
    stage().keyPressed(platform::Key::Back);
    ASSERT_EQ(alertTitle(), "Exit!");
    EXPECT_EQ(stage().overlay().alerts().current()->message,
              "Are you sure you want to quit this game?");
    answerAlert("No");
    EXPECT_FALSE(device.exited);
    const double x = player().xx;
    frame();
    EXPECT_NE(player().xx, x) << "the run goes on";

    stage().keyPressed(platform::Key::Back);
    answerAlert("Yes");
    EXPECT_TRUE(device.exited);
}

TEST_F(Host, InterstitialsFollowARunAndThreeScreensAsTheRemoteValuesAllow) {
    settings.ads.interstitials = true;
    launch();
    EXPECT_THAT(screensWithAds(), ElementsAre(false, false, false)) << "no score yet";

    playOnline();
    die();
    // Drops the events of the launch and the run, so that the check after the ad sees the
    // interstitial's event alone.
    newEvents();
    // The ad comes with a delay: not yet after 1750 ms, but within the 100 ms that follow.
    runFor(1750);
    EXPECT_FALSE(adCardShown());
    runFor(100);
    ASSERT_TRUE(adCardShown());
    closeAdCard();
    ASSERT_TRUE(reachesMenu());
    EXPECT_THAT(newEvents(), ElementsAre(interstitialEvent));

    EXPECT_THAT(screensWithAds(), ElementsAre(true, true, true));
    // Before a delivery all three screens may show ads. Once values have arrived, a screen without
    // one of its own shows none, as the themes do here.
    analytics.deliverRemoteConfig({{"AdsInSetting", "1"}, {"AdsInSkins", "0"}});
    EXPECT_THAT(screensWithAds(), ElementsAre(true, false, false));
    // A delivery replaces the one before it: AdsInSetting is gone, so the settings lose their ad.
    // A value that is no number counts as a no.
    analytics.deliverRemoteConfig({{"AdsInSkins", "1"}, {"AdsInThemes", "many"}});
    EXPECT_THAT(screensWithAds(), ElementsAre(false, true, false));

    newEvents();
    tap(menu().FreeSkinBtn);
    closeAdCard();
    settle();
    EXPECT_FALSE(adCardShown()) << "the player was asked to watch a video already";
    tap(screens().skins.Back_Skin_Btn);
    ASSERT_TRUE(reachesMenu());

    // A score that only equals INT_Ad_Count is not enough, so even the settings stay without an ad
    // although AdsInSetting is 1.
    analytics.deliverRemoteConfig(
        {{"AdsInSetting", "1"}, {"INT_Ad_Count", std::to_string(main().run.final_score)}});
    EXPECT_THAT(screensWithAds(), ElementsAre(false, false, false));
}

TEST_F(Host, ReportsWhatBecomesOfAnInterstitial) {
    launch();
    using platform::AdEvent;
    // The events are emitted by hand, so no ad has to be loaded. Opening an interstitial and
    // closing a video leave no report of this kind.
    for (const AdEvent event : {AdEvent::InterstitialOpened, AdEvent::InterstitialClicked,
                                AdEvent::InterstitialShowFailed, AdEvent::VideoClosed})
        main().services.ads.event.emit(event);
    EXPECT_THAT(newEvents(), ElementsAre("ad clicked interstitial local 0123abcde",
                                         "ad failed_to_show interstitial local 0123abcde"));
}

TEST_F(Host, InTheBackgroundTheVideoAndTheRunStandStillAndTheStoreIsWritten) {
    // A stored best score makes the player a veteran.
    stored().flushed = {{"best_score", "1500"}};
    launch();
    keepRivalsOut();
    tap(menu().offlinebtn);
    tap(screens().startSize.bigSnakebtn);
    stage().activeChanged(false);
    EXPECT_THAT(stored().pending, IsEmpty());
    EXPECT_EQ(stored().text("play_times"), "52") << "a veteran's count starts at 51";
    runFor(5000);
    EXPECT_TRUE(adCardShown());
    stage().activeChanged(true);
    watchVideo();

    // The head must not move at all in five seconds of background. The one frame after the return
    // moves it by less than 42, where five seconds made up at once would carry it further.
    const gaim::Vec head = player().head();
    stage().activeChanged(false);
    runFor(5000);
    EXPECT_EQ(length(player().head() - head), 0);
    stage().activeChanged(true);
    frame();
    EXPECT_GT(length(player().head() - head), 0);
    EXPECT_LT(length(player().head() - head), 42) << "the time away is not caught up";
}

} // namespace
} // namespace host
