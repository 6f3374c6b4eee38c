#pragma once

#include "platform/Analytics.h"
#include "platform/local/AnalyticsNames.h"

#include <map>
#include <optional>

namespace support {

/// Keeps each event as a line such as "design ButtonClick:Play", "progression start Offline" or
/// "ad shown interstitial NETWORK PLACEMENT".
class FakeAnalytics final : public platform::Analytics {
public:
    using RemoteValues = std::map<std::string, std::string>;

    std::optional<platform::AnalyticsSetup> setup; ///< What `init` was given.
    std::vector<std::string> events;

    /// Makes the remote configuration ready, and says so.
    void deliverRemoteConfig(RemoteValues values) {
        remote_ = std::move(values);
        remoteConfigStatus.emit();
    }

    void init(const platform::AnalyticsSetup& given) override { setup = given; }

    void designEvent(const std::string& name) override { events.push_back("design " + name); }

    void progressionEvent(platform::Progression status,
                          const std::vector<std::string>& levels) override {
        events.push_back("progression " + nameOf(status));
        for (const std::string& level : levels)
            events.back() += " " + level;
    }

    void adEvent(platform::AdAction action, platform::AdUnit unit, const std::string& network,
                 const std::string& placement) override {
        events.push_back("ad " + nameOf(action) + " " + nameOf(unit) + " " + network + " " +
                         placement);
    }

    bool isRemoteConfigReady() const override { return remote_.has_value(); }

    std::string remoteValue(const std::string& key) const override {
        return remote_ && remote_->contains(key) ? remote_->at(key) : "";
    }

private:
    std::optional<RemoteValues> remote_;
};

} // namespace support
