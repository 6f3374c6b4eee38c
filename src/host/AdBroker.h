#pragma once

#include "platform/Ads.h"
#include "platform/Analytics.h"

#include <functional>
#include <string>

namespace host {

/// Deals with the ad network: keeps an interstitial loaded, pays out rewarded videos, and reports
/// both to analytics.
class AdBroker {
public:
    struct Reward {
        std::function<void()> pay;
        std::string level; ///< The progression event that follows.
    };

    /// Starts the network.
    AdBroker(platform::Ads& ads, platform::Analytics& analytics, std::string appKey);
    AdBroker(const AdBroker&) = delete;
    AdBroker& operator=(const AdBroker&) = delete;

    /// Shows an interstitial if one is ready, and otherwise asks for one.
    void showAd();

    /// Reports it as a failed show when there is none.
    bool isRewardedVideoAdAvailable();

    /// Shows a video if there is one. It pays as it closes, and only if it was watched to its end.
    void showRewardedVideoAd(Reward reward);

private:
    void onEvent(platform::AdEvent event);
    void payOut();
    void report(platform::AdAction action, platform::AdUnit unit);

    platform::Ads& ads_;
    platform::Analytics& analytics_;
    std::string appKey_;
    Reward reward_;                  ///< What the last video shown is for.
    bool isGotRewardedVideo = false; ///< That video was watched to its end.
};

} // namespace host
