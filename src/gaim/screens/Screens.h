/*
 * Holds the menu and its overlays in one object and handles the overlays as a group. They are
 * stepped together by fade(), and the menu can ask how strongly it is hidden or whether it is
 * covered at all.
 */
#pragma once

#include "gaim/screens/MainMenu.h"
#include "gaim/screens/OptionScreens.h"
#include "gaim/screens/PlayOffline.h"
#include "gaim/screens/Prompts.h"
#include "gaim/screens/SelectServer.h"
#include "gaim/screens/SelectThemesLayer.h"
#include "gaim/screens/SettingsScreen.h"
#include "gaim/screens/SkinChooser.h"
#include "gaim/screens/VictoryPrompt.h"

#include <algorithm>
#include <array>

namespace gaim {

/// The menu, and every screen that fades in over it.
struct Screens {
    explicit Screens(Main& main)
        : settings(main), effects(main), foodLook(main), servers(main), themes(main), rate(main),
          continuePrompt(main), startSize(main), menu(main), skins(main), victory(main) {}

    // Members are built in the order declared here, so a constructor must not use a screen further
    // down.
    SettingsScreen settings;
    EffectsScreen effects;
    FoodLookScreen foodLook;
    SelectServer servers;
    SelectThemesLayer themes;
    RateGameLayer rate;
    ContinueGameLayer continuePrompt;
    PlayOffline startSize;
    MainMenu menu;
    SkinChooser skins;
    VictoryPrompt victory;

    // A screen missing from this list is neither stepped nor counted as cover, which is the case
    // for menu and victory.
    auto overlays() {
        return std::to_array<Screen*>({&skins, &settings, &effects, &foodLook, &servers, &themes,
                                       &rate, &continuePrompt, &startSize});
    }

    // The strongest cover counts, not the sum: 0.3 and 0.8 give 0.8.
    double menuCover() { return std::ranges::max(overlays(), {}, &Screen::menuCover)->menuCover(); }

    /// A screen that covers the menu is open, or on its way in.
    bool coveringMenu() {
        return std::ranges::any_of(overlays(), [](const Screen* overlay) {
            return overlay->covers() && overlay->active();
        });
    }

    void fade(const FrameClock& clock) {
        for (Screen* overlay : overlays())
            overlay->step(clock.vfr);
        // These two have fades of their own within the skin screen, so the loop does not reach
        // them.
        skins.builder.step(clock.vfr);
        skins.picker.step(clock.vfr);
    }
};

} // namespace gaim
