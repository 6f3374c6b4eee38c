/*
 * Connects the platform's services, the ads and the game. The constructor shows the loading
 * screen, starts ads and analytics and subscribes to events, while the game itself is made later
 * by startUp, which the stage runs. The game's hooks are then pointed at methods here, and through
 * them it asks for ads, ratings and the offer to continue. Limits that arrive from remote config
 * decide which of those offers a score brings.
 */
#include "host/AppHost.h"

#include "gaim/Main.h"
#include "gaim/screens/Screens.h"
#include "gaim/store/NumberText.h"
#include "gaim/ui/Pages.h"
#include "host/LoadingScreen.h"

namespace host {

// Members are initialised in the order the class declares them. The loading screen and the broker
// read settings_, as the parameter has been moved from by then.
AppHost::AppHost(display::Stage& stage, const platform::Services& services, BuildSettings settings,
                 gaim::BuildFlags flags)
    : stage_(stage), services_(services), settings_(std::move(settings)), flags_(flags),
      loadscreen(showLoadingScreen(stage, settings_.locations.assets)),
      ads_(services.ads, services.analytics, settings_.ads.app_key) {
    stage_.post([this] { startUp(); });
    startAnalytics();
    services_.reachability.changed.connect([this] { networkChangeHandler(); });
    stage_.activate.connect([this] { services_.ads.resume(); });
    stage_.deactivate.connect([this] { services_.ads.pause(); });
    stage_.keyDown.connect([this](platform::Key key) { handleKeys(key); });
}

// Defined here, where gaim::Main is a complete type, as the unique_ptr needs in order to delete
// it.
AppHost::~AppHost() = default;

void AppHost::loadInitialData() const {
    main->downloads.loadInitialData();
}

void AppHost::startAnalytics() {
    // Connected before init, so that a status sent during init is not missed.
    services_.analytics.remoteConfigStatus.connect([this] { myOnRemoteConfigsUpdateFunction(); });
    services_.analytics.init({.infoLog = true,
                              .verboseLog = true,
                              .android = settings_.android_analytics,
                              .ios = settings_.ios_analytics,
                              .customDimension1 = {"Themes", "Theme01"},
                              .customDimension2 = {"Skins", "Skin01"}});
}

void AppHost::startUp() {
    rateGame = std::make_unique<RateGameON>(services_, settings_.store_id);
    rateGame->Init();
    // The game builds its display a frame later, so it calls no hook before they are replaced.
    main = std::make_unique<gaim::Main>(stage_, state, services_, flags_, settings_.locations);
    // Goes on from the stored count, which updatePlayTimes raises and saves.
    play_times = main->store.playTimes();
    services_.ads.loadInterstitial();
    replaceHooks();
    replaceVideoHooks();
}

void AppHost::replaceHooks() {
    gaim::Hooks& hooks = main->hooks;
    hooks.ready = [this] { loadscreen.removeAll(); };
    hooks.showRate = [this] { rateGame->ShowRate(); };
    hooks.showAd = [this] { offerContinueAndAd(); };
    // Only the kind of run is kept; the score is ignored.
    hooks.reportScore = [this](bool single_player, int) { isOfflineMode = single_player; };
    hooks.updatePlayTimes = [this] { updatePlayTimes(); };
    hooks.rateGameOnStore = [this] { rateGameOnStore(); };
}

void AppHost::replaceVideoHooks() {
    gaim::Hooks& hooks = main->hooks;
    // The reward hook is held by reference and read when a video is asked for, so a reward that is
    // set later still counts. This relies on the hooks living in main, at a fixed place.
    const auto videoFor = [this](const gaim::Hooks::Hook& reward, const char* level) {
        return [this, &reward, level] { ads_.showRewardedVideoAd({reward, level}); };
    };
    hooks.showRewardedVideoAd = videoFor(hooks.rewardedVideoAdShown, "Offline");
    hooks.showUnlockSkinVideoAd = videoFor(hooks.unlockSkinVideoAdShown, "unlockSkin");
    hooks.showUnlockThemeVideoAd = videoFor(hooks.unlockThemeVideoAdShown, "unlockTheme");
    hooks.showContinueGameVideoAd = videoFor(hooks.continueGameVideoAdShown, "continueGame");
    // The answer goes into the run, since this hook returns nothing.
    hooks.checkRewardedVideoAd = [this] {
        main->run.isGotRewardedVideoAd = ads_.isRewardedVideoAdAvailable();
    };
}

void AppHost::networkChangeHandler() {
    state.internet = services_.reachability.isReachable();
}

void AppHost::myOnRemoteConfigsUpdateFunction() {
    // Until the config is ready the limits keep their defaults. Nothing below touches main, so
    // this may run before the game exists.
    if (!services_.analytics.isRemoteConfigReady())
        return;
    const auto read = [this](const char* key) {
        return gaim::toNumber(services_.analytics.remoteValue(key));
    };
    INT_Ad_Feq_Count = read("INT_Ad_Count");
    Continue_Feq = read("Continue_Feq");
    RankWithRate = read("RankWithRate");
    state.AdsInSetting = read("AdsInSetting");
    state.AdsInThemes = read("AdsInThemes");
    state.AdsInSkins = read("AdsInSkins");
}

void AppHost::handleKeys(platform::Key key) {
    if (key != platform::Key::Back)
        return;
    // Only Yes has an action; No carries none.
    services_.alerts.show({.title = "Exit!",
                           .message = "Are you sure you want to quit this game?",
                           .first = {.label = "Yes", .chosen = [this] { services_.device.exit(); }},
                           .second = platform::AlertButton{.label = "No"}});
}

void AppHost::updatePlayTimes() {
    // Added as a double, so that the sum cannot overflow an int before it is clamped.
    play_times = platform::toIntClamped(play_times + 1.0);
    main->store.savePlayTimes(play_times);
    networkChangeHandler();
}

void AppHost::offerContinueAndAd() {
    const gaim::Run& run = main->run;
    // The limit itself is not enough: at the default of 200, a score of 201 brings the offer and
    // 200 does not. The test for an ad below is separate, so one run can bring both.
    if (run.final_score > Continue_Feq && run.can_play_continue)
        main->screens->continuePrompt.showContinueGameLayer();
    if (flags_.has_ads && run.final_score > INT_Ad_Feq_Count)
        ads_.showAd();
}

void AppHost::rateGameOnStore() {
    gaim::openPage(services_, settings_.locations.store_page);
    // Saved once the page has been asked for; whether the player goes on to rate is not known
    // here.
    main->store.saveRated();
    gaim::reportClick(*main, "BTN_RateUS");
}

} // namespace host
