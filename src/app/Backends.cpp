/*
 * Creates the services that the game runs on and gathers them into one bundle. The owner calls
 * poll regularly, which lets the ones with waiting work deliver it.
 */
#include "app/Backends.h"

#include <iostream>
#include <random>

namespace app {

// A seed of 0 counts as given, since the optional is tested and not its number. The bundle is
// initialised last because it is made from the members before it.
Backends::Backends(const Options& options, const host::BuildSettings& settings,
                   platform::Clock& clock, display::Overlay& overlay)
    : random_(options.seed ? *options.seed : std::random_device()()),
      dataFolder_(options.dataDir ? *options.dataDir : platform::preferenceFolder("Glowcoil"),
                  std::cerr),
      storage_(dataFolder_), ads_(clock, overlay.adCard(),
                                  {.interstitials = settings.ads.interstitials,
                                   .rewardedSeconds = settings.ads.rewarded_seconds}),
      analytics_(dataFolder_, clock, settings.remote_config),
      reachability_(clock), services_{clock, random_,    storage_,      device_, overlay.alerts(),
                                      ads_,  analytics_, reachability_, http_,   tcp_} {}

void Backends::poll() {
    ads_.poll();
    analytics_.poll();
    reachability_.poll();
    http_.poll();
    tcp_.poll();
}

} // namespace app
