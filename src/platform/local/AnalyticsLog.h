#pragma once

#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/local/DataFolder.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>

namespace platform {

/// Analytics that go nowhere but into analytics.jsonl, one JSON object to a line.
class AnalyticsLog final : public Analytics {
public:
    using RemoteConfig = std::map<std::string, std::string>;

    /// Without `remoteConfig` it never reports one ready: its absent values would read as 0, and
    /// replace the game's defaults.
    AnalyticsLog(DataFolder& folder, const Clock& clock, std::optional<RemoteConfig> remoteConfig);

    /// Delivers the remote configuration, once `init` has been called.
    void poll();

    void init(const AnalyticsSetup& setup) override;
    void designEvent(const std::string& name) override;
    void progressionEvent(Progression status, const std::vector<std::string>& levels) override;
    void adEvent(AdAction action, AdUnit unit, const std::string& network,
                 const std::string& placement) override;
    bool isRemoteConfigReady() const override { return remoteConfigReady_; }
    std::string remoteValue(const std::string& key) const override;

private:
    void write(const char* type, const nlohmann::ordered_json& details);

    DataFolder& folder_;
    const Clock& clock_;
    std::optional<RemoteConfig> remoteConfig_;
    bool initialised_ = false;
    bool remoteConfigReady_ = false;
};

} // namespace platform
