#pragma once

#include "gaim/BuildConfig.h"
#include "platform/Analytics.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace host {

struct AdSettings {
    std::string app_key;
    bool interstitials = false;  ///< Whether the local ad network has any to show.
    double rewarded_seconds = 3; ///< Length of its rewarded video; at 0 it has none.
};

/// The settings of a build: assets/config.json, and what `--config` lays over it.
struct BuildSettings {
    gaim::Locations locations;
    std::string store_id; ///< The app's identifier in the store; empty when not set.
    AdSettings ads;
    platform::AnalyticsAccount android_analytics;
    platform::AnalyticsAccount ios_analytics;
    std::optional<std::map<std::string, std::string>> remote_config;
};

/// Reads config.json in the folder `assets`, and then `overrides`, which may hold any of its
/// settings. Throws std::runtime_error, with one line that names the file and the fault.
BuildSettings loadBuildSettings(const std::filesystem::path& assets,
                                const std::optional<std::filesystem::path>& overrides = {});

} // namespace host
