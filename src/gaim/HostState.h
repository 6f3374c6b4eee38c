#pragma once

namespace gaim {

/// What the game and its host both look at. The host owns it.
struct HostState {
    bool internet = false; ///< The network is reachable.

    /// The run is presented as online play. It is the same local run either way.
    bool IsMultiPlayer = false;

    bool whskin = false;  ///< The skin chooser has come upon a locked skin.
    bool whtheme = false; ///< The theme chooser has come upon a locked theme.

    // Remote values: at 1, the screen offers the host an ad in every frame of its fade-in.
    double AdsInSetting = 1;
    double AdsInThemes = 1;
    double AdsInSkins = 1;
};

} // namespace gaim
