/*
 * Checks the local ad network with a card that only remembers how to close itself and a clock that
 * moves when told. Requests and closings may come at any time, but their events are delivered in
 * poll(). Each step therefore goes through eventsAfter(), which moves the clock, polls once and
 * hands over what came.
 */
#include "platform/local/LocalAds.h"

#include "support/FakeClock.h"

#include <gmock/gmock.h>

#include <utility>

namespace platform {
namespace {

using enum AdEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// The callback doubles as the state: the card is up for as long as it holds one.
struct Card final : AdCard {
    void show(const std::string&, const std::string&, std::function<void()> onClose) override {
        dismissed = std::move(onClose);
    }
    void setCountdown(double left, double) override { secondsLeft = left; }
    void hide() override { dismissed = {}; }

    bool isUp() const { return dismissed != nullptr; }
    // The callback is taken out before it runs, so it may show another card without overwriting
    // itself. The card must be up, since calling an empty function throws.
    void close() { std::exchange(dismissed, {})(); }

    std::function<void()> dismissed;
    double secondsLeft = 0;
};

struct Network {
    explicit Network(LocalAds::Offer offer) : ads(clock, card, offer) {
        ads.event.connect([this](AdEvent event) { events.push_back(event); });
    }

    std::vector<AdEvent> eventsAfter(double ms) {
        // Whatever is already here came between two polls.
        EXPECT_THAT(events, IsEmpty()) << "delivered outside a poll";
        clock.advance(ms);
        ads.poll();
        return std::exchange(events, {});
    }

    support::FakeClock clock;
    Card card;
    LocalAds ads;
    std::vector<AdEvent> events;
};

TEST(LocalAds, AVideoPaysOnlyWhenWatchedToItsEnd) {
    Network network({.rewardedSeconds = 3});
    network.ads.showRewardedVideo();
    // The video ends to the millisecond: nothing at 2999, everything at 3000.
    EXPECT_THAT(network.eventsAfter(2999), IsEmpty());
    EXPECT_THAT(network.eventsAfter(1), ElementsAre(VideoRewarded, VideoClosed));
    EXPECT_FALSE(network.card.isUp());

    network.ads.showRewardedVideo();
    // Closed early, the video pays nothing, however late the next poll comes.
    network.card.close();
    EXPECT_THAT(network.eventsAfter(5000), ElementsAre(VideoClosed));
}

TEST(LocalAds, TheCountdownStandsStillWhilePaused) {
    Network network({.rewardedSeconds = 3});
    network.ads.resume();
    network.ads.showRewardedVideo();
    network.clock.advance(1000);
    // A second pause neither restarts the count nor needs a second resume. Of the 3 seconds, 1
    // passes before the pauses and 0.5 after them, which leaves 1.5; the two minutes between do
    // not count.
    for (int pauses = 0; pauses < 2; ++pauses) {
        network.ads.pause();
        EXPECT_THAT(network.eventsAfter(60'000), IsEmpty());
    }
    network.ads.resume();
    EXPECT_THAT(network.eventsAfter(500), IsEmpty());
    EXPECT_EQ(network.card.secondsLeft, 1.5);
}

TEST(LocalAds, WithNothingOnOfferNothingShows) {
    Network network({.interstitials = false, .rewardedSeconds = 0});
    EXPECT_FALSE(network.ads.isRewardedVideoAvailable());
    // Without an offer this does nothing at all: the next poll brings only the interstitial's
    // failure.
    network.ads.showRewardedVideo();
    network.ads.loadInterstitial();
    EXPECT_THAT(network.eventsAfter(LocalAds::loadMs), ElementsAre(InterstitialLoadFailed));
    network.ads.showInterstitial();
    EXPECT_THAT(network.eventsAfter(0), ElementsAre(InterstitialShowFailed));
    EXPECT_FALSE(network.card.isUp());
}

TEST(LocalAds, AnInterstitialLoadsOnceAndWaitsForTheAdBeforeIt) {
    Network network({.interstitials = true, .rewardedSeconds = 10});
    network.ads.showRewardedVideo();
    network.ads.loadInterstitial();
    EXPECT_THAT(network.eventsAfter(LocalAds::loadMs - 1), IsEmpty());
    // Asking again neither restarts the loading nor doubles it: one event comes, loadMs after the
    // first request.
    network.ads.loadInterstitial();
    EXPECT_THAT(network.eventsAfter(1), ElementsAre(InterstitialReady));
    // It has loaded, but the video still holds the card.
    EXPECT_FALSE(network.ads.isInterstitialReady());

    network.card.close();
    network.ads.showInterstitial();
    // A video asked for while the interstitial is up is dropped. The interstitial itself has no
    // countdown: a minute passes and it has not closed.
    network.ads.showRewardedVideo();
    EXPECT_THAT(network.eventsAfter(60'000),
                ElementsAre(VideoClosed, InterstitialOpened, InterstitialShowSucceeded));

    network.card.close();
    EXPECT_THAT(network.eventsAfter(0), ElementsAre(InterstitialClosed));
    // Showing an interstitial uses it up, and the next one has to be loaded.
    EXPECT_FALSE(network.ads.isInterstitialReady());
}

} // namespace
} // namespace platform
