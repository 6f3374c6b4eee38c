/*
 * Holds what the menu's buttons do. A handler first finds out whether something is in the way,
 * through blocked() or tests further down, and then starts a run, opens a screen or opens a page.
 * The skin and theme choosers also have to pass canOpenPreview(), and the option screens go
 * through openOptions(), which disables the menu's buttons beneath them.
 */
#include "gaim/screens/MenuActions.h"

#include "gaim/Main.h"
#include "gaim/screens/Screens.h"
#include "gaim/ui/Pages.h"

namespace gaim {

void MenuActions::online() {
    main.hooks.updatePlayTimes();
    main.stg.overlay().clearFocus();
    if (blocked(VictoryFading))
        return;
    if (!main.root_mc.internet) {
        main.services.alerts.show({.title = "No Internet!",
                                   .message = "Check your connection and Try Again!",
                                   .first = {.label = "OK"}});
        return;
    }
    // A press that finds the run not idle starts nothing, but is still reported below.
    if (main.run.idle()) {
        main.tsbts.removeAll();
        main.playOffline(smallStart, true);
        // With this set, the small local run just started is all there is: the method leaves
        // IsMultiPlayer alone and reports nothing.
        if (main.run.alwaysPlayOfflineSmall)
            return;
        main.root_mc.IsMultiPlayer = true;
    }
    reportClick(main, "BTN_Online");
    main.services.analytics.progressionEvent(platform::Progression::Start, {"Online"});
}

void MenuActions::offline() {
    main.hooks.updatePlayTimes();
    if (blocked(StartSizeUp | VictoryFading))
        return;
    if (!main.run.alwaysPlayOfflineSmall) {
        main.hooks.checkRewardedVideoAd();
        main.root_mc.IsMultiPlayer = false;
        // The choice of size opens, and the press is reported, only with a rewarded ad at hand;
        // otherwise the small start below follows at once.
        if (main.run.isGotRewardedVideoAd) {
            main.screens->startSize.open();
            reportClick(main, "BTN_Offline");
            return;
        }
    }
    main.playOffline(smallStart, true);
}

void MenuActions::freeSkin() {
    main.stg.overlay().clearFocus();
    if (blocked())
        return;
    // The order matters: the chooser is not opened unless a preview can be, and the ad is shown
    // only if the chooser then returns true.
    if (canOpenPreview() && main.screens->skins.openOnFirstLockedSkin())
        main.hooks.showUnlockSkinVideoAd();
    reportClick(main, "BTN_UnlockSkin_Menu");
}

void MenuActions::skins() {
    if (blocked(SkinsUp | Playing))
        return;
    if (canOpenPreview())
        main.screens->skins.openOnStoredSkin();
    reportClick(main, "BTN_Skins");
}

void MenuActions::themes() {
    if (!blocked(ThemesUp))
        openThemes();
}

void MenuActions::freeTheme() {
    main.stg.overlay().clearFocus();
    if (!blocked())
        openThemes();
}

void MenuActions::settings() {
    if (blocked(SettingsUp | SkinsUp | Playing))
        return;
    main.screens->menu.alert_ii.visible = false;
    openOptions(main.screens->settings);
    reportClick(main, "BTN_Settings");
}

void MenuActions::rate() {
    // Nobody means to press it while a screen lies over it, or before the menu has begun to return.
    if (blocked(Playing | VictoryFading) || main.layers.login_layer.alpha == 0)
        return;
    openPage(main.services, main.locations.store_page);
    reportClick(main, "BTN_MenuRateUS");
}

void MenuActions::effects() {
    openOptions(main.screens->effects);
}

void MenuActions::foodLook() {
    openOptions(main.screens->foodLook);
}

void MenuActions::extra() {
    // An empty address means there is no page to open, and the press does nothing.
    const std::string& address = main.downloads.extrabtn_click_url;
    const bool inTheWay = main.screens->victory.fading() || main.screens->settings.shown;
    if (!inTheWay && main.run.idle() && !address.empty())
        main.services.device.openAddress(address);
}

// The argument names the blockers to overlook, joined with |. For blocked(SkinsUp | Playing), an
// open skin chooser does not count, but open settings still do.
bool MenuActions::blocked(unsigned despite) const {
    const Screens& screens = *main.screens;
    const std::pair<Blocker, bool> blockers[] = {
        {Playing, main.run.playing},
        {SettingsUp, screens.settings.shown},
        {SkinsUp, screens.skins.shown},
        {ThemesUp, screens.themes.shown},
        {PromptUp, screens.rate.shown || screens.continuePrompt.shown},
        {StartSizeUp, screens.startSize.shown},
        {ServersUp, screens.servers.shown},
        {VictoryFading, screens.victory.fading()},
    };
    return std::ranges::any_of(blockers, [despite](const auto& blocker) {
        return blocker.second && (despite & blocker.first) == 0;
    });
}

/// A chooser that is still fading out would end by clearing the new preview away, and leave the
/// menu stranded halfway out.
bool MenuActions::canOpenPreview() const {
    return main.run.idle() && !main.previewing();
}

void MenuActions::openThemes() {
    if (canOpenPreview())
        main.screens->themes.open();
    reportClick(main, "BTN_UnlockTheme");
}

void MenuActions::openOptions(Screen& screen) const {
    if (!main.run.idle() || screen.shown || main.screens->victory.fading())
        return;
    screen.shown = true;
    // Whatever closes the screen has to call setCoveredByOptions(false), or these buttons stay
    // disabled.
    main.screens->menu.setCoveredByOptions(true);
}

} // namespace gaim
