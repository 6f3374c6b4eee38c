/*
 * Plays the part of an ad network with a card, a simulated load and a countdown. Requests change
 * the state and queue events, while `poll` moves time-driven work on and emits the queue, so no
 * listener is called from inside a request. Load and countdown are measured in a time that leaves
 * pauses out, and `showing_` keeps a second ad from starting over the first.
 */
#include "platform/local/LocalAds.h"

#include <utility>

namespace platform {

LocalAds::LocalAds(const Clock& clock, AdCard& card, Offer offer)
    : clock_(clock), card_(card), offer_(offer) {}

void LocalAds::poll() {
    if (loadEnds_ && adTime() >= *loadEnds_)
        finishLoad();
    if (showing_ == AdUnit::RewardedVideo)
        runCountdown();
    // The queue is emptied before the first event goes out, so whatever a listener sets off is
    // queued for the next poll and cannot disturb this loop.
    for (const AdEvent happened : std::exchange(undelivered_, {}))
        event.emit(happened);
}

void LocalAds::pause() {
    // A second pause in a row keeps the first moment, so no paused time is lost.
    if (!pausedAt_)
        pausedAt_ = clock_.now();
}

void LocalAds::resume() {
    if (pausedAt_)
        pausedMs_ += clock_.now() - *pausedAt_;
    pausedAt_.reset();
}

bool LocalAds::isInterstitialReady() const {
    return interstitialLoaded_ && !showing_;
}

void LocalAds::loadInterstitial() {
    if (!interstitialLoaded_ && !loadEnds_)
        loadEnds_ = adTime() + loadMs;
}

void LocalAds::showInterstitial() {
    if (!isInterstitialReady()) {
        undelivered_.push_back(AdEvent::InterstitialShowFailed);
        return;
    }
    interstitialLoaded_ = false;
    showing_ = AdUnit::Interstitial;
    card_.show("Take a breather", "Even snakes need a rest. Close this card to go on.",
               [this] { closeAd(); });
    undelivered_.push_back(AdEvent::InterstitialOpened);
    undelivered_.push_back(AdEvent::InterstitialShowSucceeded);
}

bool LocalAds::isRewardedVideoAvailable() const {
    return offer_.rewardedSeconds > 0 && !showing_;
}

void LocalAds::showRewardedVideo() {
    if (!isRewardedVideoAvailable())
        return;
    showing_ = AdUnit::RewardedVideo;
    videoEnds_ = adTime() + offer_.rewardedSeconds * 1000;
    card_.show("Your reward is on its way", "Stay until the countdown ends to collect it.",
               [this] { closeAd(); });
    card_.setCountdown(offer_.rewardedSeconds, offer_.rewardedSeconds);
}

double LocalAds::adTime() const {
    // Paused at 5000 with 1000 ms of earlier pauses, this stays at 4000. Resuming at 7000 raises
    // the pauses to 3000, and 7000 - 3000 goes on from 4000.
    return pausedAt_.value_or(clock_.now()) - pausedMs_;
}

void LocalAds::finishLoad() {
    // Cleared on failure too, so that another load can be started.
    loadEnds_.reset();
    interstitialLoaded_ = offer_.interstitials;
    undelivered_.push_back(interstitialLoaded_ ? AdEvent::InterstitialReady
                                               : AdEvent::InterstitialLoadFailed);
}

void LocalAds::runCountdown() {
    const double secondsLeft = (videoEnds_ - adTime()) / 1000;
    if (secondsLeft > 0) {
        card_.setCountdown(secondsLeft, offer_.rewardedSeconds);
        return;
    }
    card_.hide();
    // Queued before `closeAd` adds the closing event, so listeners hear of the reward first.
    undelivered_.push_back(AdEvent::VideoRewarded);
    closeAd();
}

void LocalAds::closeAd() {
    // The exchange lets a closing through once: with no ad up, another call queues nothing.
    if (const std::optional<AdUnit> closed = std::exchange(showing_, std::nullopt))
        undelivered_.push_back(closed == AdUnit::RewardedVideo ? AdEvent::VideoClosed
                                                               : AdEvent::InterstitialClosed);
}

} // namespace platform
