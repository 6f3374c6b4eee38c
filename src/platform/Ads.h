#pragma once

#include "platform/Interface.h"
#include "platform/Signal.h"

#include <string>
#include <vector>

namespace platform {

enum class AdUnit { RewardedVideo, Interstitial, Banner };

enum class AdEvent {
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialClosed,
    VideoRewarded, ///< Comes before VideoClosed, and only for a video watched to its end.
    VideoClosed,
    BannerLoaded,
};

/// An ad network.
class Ads : public Interface {
public:
    virtual std::string networkName() const = 0;
    virtual void init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;

    virtual bool isInterstitialReady() const = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;

    /// Fires between frames, never from inside one of the calls above.
    Signal<AdEvent> event;
};

} // namespace platform
