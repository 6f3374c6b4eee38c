/*
 * Stands between the game and the ad network, and works by the network's events. Showing a
 * rewarded video stores its reward; one event then marks it as earned, and the closing event pays
 * it out. Interstitials carry no state here beyond being loaded again as each one closes.
 */
#include "host/AdBroker.h"

#include <utility>

namespace host {

using platform::AdAction;
using platform::AdEvent;
using platform::AdUnit;

AdBroker::AdBroker(platform::Ads& ads, platform::Analytics& analytics, std::string appKey)
    : ads_(ads), analytics_(analytics), appKey_(std::move(appKey)) {
    ads_.init(appKey_, {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
    ads_.event.connect([this](AdEvent event) { onEvent(event); });
}

void AdBroker::showAd() {
    if (ads_.isInterstitialReady())
        ads_.showInterstitial();
    else
        ads_.loadInterstitial();
}

bool AdBroker::isRewardedVideoAdAvailable() {
    const bool available = ads_.isRewardedVideoAvailable();
    if (!available)
        report(AdAction::FailedToShow, AdUnit::RewardedVideo);
    return available;
}

void AdBroker::showRewardedVideoAd(Reward reward) {
    if (!ads_.isRewardedVideoAvailable())
        return;
    // Both are set before the video starts, so that its events find the new reward and a mark left
    // by an earlier video cannot pay for this one.
    reward_ = std::move(reward);
    isGotRewardedVideo = false;
    ads_.showRewardedVideo();
}

void AdBroker::onEvent(AdEvent event) {
    switch (event) {
    case AdEvent::InterstitialShowSucceeded: report(AdAction::Shown, AdUnit::Interstitial); break;
    case AdEvent::InterstitialShowFailed:
        report(AdAction::FailedToShow, AdUnit::Interstitial);
        break;
    case AdEvent::InterstitialClicked: report(AdAction::Clicked, AdUnit::Interstitial); break;
    // Fetches the next one now, so that a later showAd may find it ready.
    case AdEvent::InterstitialClosed: ads_.loadInterstitial(); break;
    // Only noted here; the payment waits for the video to close.
    case AdEvent::VideoRewarded: isGotRewardedVideo = true; break;
    case AdEvent::VideoClosed: payOut(); break;
    case AdEvent::InterstitialReady:
    case AdEvent::InterstitialLoadFailed:
    case AdEvent::InterstitialOpened:
    case AdEvent::BannerLoaded: break;
    }
}

void AdBroker::payOut() {
    if (!isGotRewardedVideo)
        return;
    report(AdAction::RewardReceived, AdUnit::RewardedVideo);
    // Calling an empty std::function would throw. The reward is reported even so, but no
    // progression event follows.
    if (!reward_.pay)
        return;
    reward_.pay();
    analytics_.progressionEvent(platform::Progression::Start, {reward_.level});
}

void AdBroker::report(AdAction action, AdUnit unit) {
    analytics_.adEvent(action, unit, ads_.networkName(), appKey_);
}

} // namespace host
