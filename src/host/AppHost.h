#pragma once

#include "display/Stage.h"
#include "gaim/HostState.h"
#include "host/AdBroker.h"
#include "host/BuildSettings.h"
#include "host/RateGameON.h"
#include "platform/Services.h"

#include <memory>

namespace gaim {
class Main;
}

namespace host {

/// The outermost part of the app. It starts the services and the game, and joins the two up.
/// It must end before the stage and the services do.
class AppHost {
public:
    static constexpr gaim::BuildFlags releaseFlags{
        .has_ads = true, .is_android = true, .is_kindle = false, .final_build = true};

    /// Puts up the loading screen. The game starts in the stage's next frames; a missing asset is
    /// thrown from there.
    AppHost(display::Stage& stage, const platform::Services& services, BuildSettings settings,
            gaim::BuildFlags flags = releaseFlags);
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;
    ~AppHost();

    /// Fetches the items for the hook `gamtd`, and more servers. The game must have started.
    void loadInitialData() const;

    gaim::HostState state;

    // Remote values
    double INT_Ad_Feq_Count = 0; ///< The last score must exceed it for an interstitial.
    double Continue_Feq = 200;   ///< The last score must exceed it for the offer to continue.
    double RankWithRate = 1;     ///< Has no effect.

    int play_times = 0;        ///< Presses of Online and Offline, over all starts of the app.
    bool isOfflineMode = true; ///< The last run was a local one.

    /// Null until the first frame.
    std::unique_ptr<gaim::Main> main;

private:
    void startAnalytics();
    void startUp();
    void replaceHooks();
    void replaceVideoHooks();

    void networkChangeHandler();
    void myOnRemoteConfigsUpdateFunction();
    void handleKeys(platform::Key key);
    void updatePlayTimes();
    void offerContinueAndAd();
    void rateGameOnStore();

    display::Stage& stage_;
    const platform::Services services_;
    const BuildSettings settings_;
    const gaim::BuildFlags flags_;
    display::Sprite& loadscreen; ///< Emptied once the game is ready.
    AdBroker ads_;
    std::unique_ptr<RateGameON> rateGame;
};

} // namespace host
