#pragma once

#include "platform/AdCard.h"
#include "platform/Ads.h"
#include "platform/Clock.h"

#include <optional>

namespace platform {

/// An ad network without a network: every ad is a card, and one is up at a time.
class LocalAds final : public Ads {
public:
    struct Offer {
        bool interstitials = false; ///< Without them, every load fails.
        double rewardedSeconds = 3; ///< At 0 or less there is no video to be had.
    };

    /// Longer than any fade-in, each frame of which shows an interstitial if there is one.
    static constexpr double loadMs = 3000;

    LocalAds(const Clock& clock, AdCard& card, Offer offer);

    /// Runs the countdown and the load, and delivers the events. Call it between frames.
    void poll();

    std::string networkName() const override { return "local"; }
    void init(const std::string&, const std::vector<AdUnit>&) override {}
    void pause() override;
    void resume() override;

    bool isInterstitialReady() const override;
    void loadInterstitial() override;
    void showInterstitial() override;

    bool isRewardedVideoAvailable() const override;
    void showRewardedVideo() override;

private:
    /// In ms; stands still while paused.
    double adTime() const;

    void finishLoad();
    void runCountdown();
    void closeAd();

    const Clock& clock_;
    AdCard& card_;
    Offer offer_;

    std::optional<double> pausedAt_;
    double pausedMs_ = 0; ///< All earlier pauses together.

    std::optional<double> loadEnds_; ///< In ad time.
    bool interstitialLoaded_ = false;

    std::optional<AdUnit> showing_;
    double videoEnds_ = 0; ///< In ad time.

    std::vector<AdEvent> undelivered_;
};

} // namespace platform
