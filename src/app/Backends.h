#pragma once

#include "app/Options.h"
#include "display/Overlay.h"
#include "host/BuildSettings.h"
#include "platform/Services.h"
#include "platform/local/AnalyticsLog.h"
#include "platform/local/DataFolder.h"
#include "platform/local/JsonStorage.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalReachability.h"
#include "platform/local/SeededRandom.h"
#include "platform/net/AsioTcp.h"
#include "platform/net/CurlHttp.h"
#include "platform/sdl/SdlDevice.h"

namespace app {

/// The real thing behind each of the game's services.
class Backends {
public:
    Backends(const Options& options, const host::BuildSettings& settings, platform::Clock& clock,
             display::Overlay& overlay);

    const platform::Services& services() const { return services_; }

    /// Delivers the completions and events that have been waiting for the end of a frame.
    void poll();

private:
    platform::SeededRandom random_;
    platform::DataFolder dataFolder_;
    platform::JsonStorage storage_;
    platform::SdlDevice device_;
    platform::LocalAds ads_;
    platform::AnalyticsLog analytics_;
    platform::LocalReachability reachability_;
    platform::CurlHttp http_;
    platform::AsioTcp tcp_;
    platform::Services services_;
};

} // namespace app
