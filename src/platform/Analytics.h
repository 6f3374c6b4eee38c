#pragma once

#include "platform/Ads.h"
#include "platform/Interface.h"
#include "platform/Signal.h"

#include <string>
#include <vector>

namespace platform {

/// What the analytics service knows a build by, on one kind of device.
struct AnalyticsAccount {
    std::string build;
    std::string gameKey;
    std::string secretKey; ///< Never logged.
};

struct AnalyticsSetup {
    bool infoLog = false;
    bool verboseLog = false;
    AnalyticsAccount android;
    AnalyticsAccount ios;
    std::vector<std::string> customDimension1; ///< The values that the dimension may take.
    std::vector<std::string> customDimension2;
};

enum class Progression { Start, Complete };
enum class AdAction { Shown, FailedToShow, Clicked, RewardReceived };

class Analytics : public Interface {
public:
    virtual void init(const AnalyticsSetup& setup) = 0;

    virtual void designEvent(const std::string& name) = 0;
    virtual void progressionEvent(Progression status, const std::vector<std::string>& levels) = 0;
    virtual void adEvent(AdAction action, AdUnit unit, const std::string& network,
                         const std::string& placement) = 0;

    virtual bool isRemoteConfigReady() const = 0;

    /// The empty text for a key that has no value.
    virtual std::string remoteValue(const std::string& key) const = 0;

    /// Fires between frames when the status of the remote configuration changes.
    Signal<> remoteConfigStatus;
};

} // namespace platform
