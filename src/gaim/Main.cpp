/*
 * Starts the game in two steps and answers the app's coming and going. The constructor fills the
 * members, connects the stage's events and posts loadAssets(), which the stage runs before its
 * next frame. Until then the ground, the renderer, the HUD and the screens are null. Afterwards,
 * except on a Mac, activation and deactivation start and stop the frames.
 */
#include "gaim/Main.h"

#include "gaim/render/Ground.h"
#include "gaim/render/Hud.h"
#include "gaim/render/WorldRenderer.h"
#include "gaim/screens/Screens.h"
#include "velmo/Text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gaim {
namespace {

std::string readText(const std::filesystem::path& file) {
    std::ostringstream text;
    // Inserting a stream buffer fails when it yields no characters, so an empty file throws just
    // as a missing one does.
    if (!(text << std::ifstream(file).rdbuf()))
        throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

std::string placeholderName(const std::string& languageCode) {
    constexpr std::pair<std::string_view, const char*> names[] = {
        {"en", "(You!)"}, {"de", "(Du!)"}, {"es", "(Tu!)"}, {"fr", "(Toi!)"}, {"pt", "(Voce!)"}};
    // Only the first two letters count, in either case: "pt-BR" finds "pt". An unlisted language
    // gives an empty name.
    const std::string lang = velmo::lowerCase(languageCode.substr(0, 2));
    for (const auto& [language, name] : names)
        if (language == lang)
            return name;
    return "";
}

bool isPhone(const platform::DeviceFacts& device) {
    constexpr double smallestTabletInches = 7;
    // Takes the longer side, so that turning the device changes nothing: 2400 pixels at 400 dpi
    // are 6 inches, a phone; 2048 at 256 are 8, a tablet.
    return std::max(device.fullScreenWidth, device.fullScreenHeight) / device.dpi <
           smallestTabletInches;
}

} // namespace

// Members are built in the order of their declaration in Main.h, and several need earlier ones:
// the settings need the store, and blanknick needs the device. Those that are given *this get a
// game still half built, so their constructors must not use members declared after them.
Main::Main(display::Stage& stage, HostState& host, const platform::Services& outside,
           BuildFlags buildFlags, Locations places)
    : stg(stage), root_mc(host), services(outside), flags(buildFlags), locations(std::move(places)),
      device(services.device.facts()), is_mac(device.runtimeVersion.starts_with("MAC")),
      blanknick(placeholderName(device.language)), store(services.storage, services.clock),
      settings(store.loadSettings()), clock(services.clock.now()),
      leaderboard(readText(locations.assets / "data/names.txt"), services.random), downloads(*this),
      servers(services.tcp, services.clock, services.random), connection(*this),
      screen(stage.width(), stage.height()), layers(stage.root()), buttons(stage.root()),
      touches(*this), nickname(stage, screen, PillField::nicknameLook),
      victoryMessage(stage, screen, PillField::victoryLook),
      tsbts(stage.overlay().pictures().add<display::Sprite>()),
      censor_(readText(locations.assets / "data/censor_pairs.txt")) {
    installRewardHooks();
    // A large screen would show the steps between a phone's segments.
    if (!isPhone(device))
        rules.bsep = 6.5;
    if (const std::string name = store.nickname(); !name.empty())
        nickname.setText(name);

    stg.touchBegin.connect([this](const platform::Touch& touch) { touches.startTouch(touch); });
    stg.touchMove.connect([this](const platform::Touch& touch) { touches.trackTouch(touch); });
    stg.touchEnd.connect([this](const platform::Touch& touch) { touches.endTouch(touch); });
    if (!is_mac) {
        stg.activate.connect([this] { onStageActive(); });
        stg.deactivate.connect([this] { onStageDeactivate(); });
        services.device.keepAwake();
    }
    stg.post([this] { loadAssets(); });
    downloads.loadWordFilters();
    downloads.loadExtraButtons();
}

// Defined here because the unique_ptr members need the full types, which the header only declares.
Main::~Main() = default;

void Main::installRewardHooks() {
    // The screens do not exist yet, so each hook looks them up when it is called.
    hooks.rewardedVideoAdShown = [this] { screens->startSize.startBig(); };
    hooks.unlockSkinVideoAdShown = [this] { screens->skins.unlockShownSkin(); };
    hooks.unlockThemeVideoAdShown = [this] { screens->themes.unlockShownTheme(); };
    hooks.continueGameVideoAdShown = [this] { playOffline(run.lastOfflineSnakeLength, false); };
}

void Main::onStageActive() {
    rendering_paused = false;
    // Before the build is done this starts no game frames, since oef() is connected at the end of
    // rootCreated().
    stg.start();
}

void Main::onStageDeactivate() {
    rendering_paused = true;
    stg.stop();
    // No frame will come to do it, and an app in the background may be ended without a word.
    store.flush();
}

} // namespace gaim
