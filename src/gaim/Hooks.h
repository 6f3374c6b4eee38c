#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gaim {

/// The calls between the game and its host. Each does nothing until it is replaced.
struct Hooks {
    using Hook = std::function<void()>;

    static constexpr auto nothing = [](const auto&...) {};

    // From the game to the host
    Hook ready = nothing;        ///< The display is about to be built.
    Hook showRate = nothing;     ///< The moment to ask for a rating, if that is due.
    Hook external_oef = nothing; ///< Once a frame.
    Hook showAd = nothing;       ///< A moment for an interstitial, or for the offer to continue.
    Hook hideBannerAd = nothing;
    Hook updatePlayTimes = nothing;      ///< Online or Offline was pressed.
    Hook checkRewardedVideoAd = nothing; ///< Asks for `isGotRewardedVideoAd` to be set.
    Hook rateGameOnStore = nothing;
    Hook initAppRater = nothing;
    Hook showGameCenter = nothing;
    std::function<void(bool single_player, int score)> reportScore = nothing;
    std::function<void(const std::string&, const std::string&)> share = nothing;
    /// Hands over the items of the downloaded host data.
    std::function<void(const std::vector<std::string>&)> gamtd = nothing;

    // Asking for a rewarded video: for a big start, a skin, a theme, and to continue a run
    Hook showRewardedVideoAd = nothing;
    Hook showUnlockSkinVideoAd = nothing;
    Hook showUnlockThemeVideoAd = nothing;
    Hook showContinueGameVideoAd = nothing;

    // From the host to the game, when that video has paid out
    Hook rewardedVideoAdShown = nothing;
    Hook unlockSkinVideoAdShown = nothing;
    Hook unlockThemeVideoAdShown = nothing;
    Hook continueGameVideoAdShown = nothing;
};

} // namespace gaim
