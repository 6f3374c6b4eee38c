/*
 * Lets the player step through the backgrounds on a preview scene, and stores the one confirmed.
 * After each step the store is asked whether the theme is locked, and either OK or the video
 * button is offered. The screen has no backdrop, so the scene stays in view.
 */
#include "gaim/screens/SelectThemesLayer.h"

#include "gaim/Main.h"

namespace gaim {

SelectThemesLayer::SelectThemesLayer(Main& controller)
    : Screen(controller, controller.layers.select_themes_layer, slowFade, std::nullopt),
      okButton(addButton("OK_Btn", {0.8}, whileActive([this] { confirm(); }))),
      watchVideoButton(addButton("unlock_skin", {0.7},
                                 whileActive([this] { main.hooks.showUnlockThemeVideoAd(); }))),
      Back_Theme_Btn(addButton("Back_Btn", {0.5}, whileActive([this] { leave(); }))),
      prevBgButton(
          addButton("Arrow_R", {.mirrored = true}, whileActive([this] { stepBackground(-1); }))),
      nextBgButton(addButton("Arrow_R", {}, whileActive([this] { stepBackground(1); }))) {}

void SelectThemesLayer::orderButtons() {
    const LogicalScreen& screen = main.screen;
    // Pulls the side controls inwards on very wide screens: 900 by 400 is 2.25 and gets 30, while
    // 1600 by 900 is 1.78 and gets none.
    const double inset = screen.mww / screen.mhh > 1.8 ? 30 : 0;
    prevBgButton.moveTo(screen.left() + inset + 146, -prevBgButton.height() / 2);
    nextBgButton.moveTo(screen.right() - inset - 146, -nextBgButton.height() / 2);
    okButton.centreOn(0, okButtonY);
    watchVideoButton.centreOn(0, okButtonY);
    Back_Theme_Btn.moveTo(screen.left() + inset + 5 + offScreen, -232);
}

void SelectThemesLayer::open() {
    constexpr double cameraLead = 105;
    main.showPlayScene(main.store.skin().value_or(default_snake_skin), cameraLead);
    shown = true;
}

void SelectThemesLayer::fadeInBegan() {
    Screen::fadeInBegan();
    // Must follow the base call, which has just enabled OK and the video button alike.
    updateChoosingThemeButtons();
}

void SelectThemesLayer::fadingIn() {
    offerAd(main.root_mc.AdsInThemes);
}

void SelectThemesLayer::unlockShownTheme() {
    main.store.unlockTheme(main.settings.currentBgIndex);
    // The unlocking counts even if the chooser has closed meanwhile, but its buttons are then left
    // alone.
    if (shown)
        updateChoosingThemeButtons();
}

void SelectThemesLayer::stepBackground(int by) {
    // Adding themeCount keeps the sum from going negative, as % would keep the sign. With 5
    // themes, a step back from 0 gives 4 % 5, the last one.
    main.setBackground((main.settings.currentBgIndex + by + themeCount) % themeCount);
    updateChoosingThemeButtons();
}

void SelectThemesLayer::updateChoosingThemeButtons() {
    const bool locked = !main.store.isThemeUnlocked(main.settings.currentBgIndex);
    okButton.offer(!locked);
    watchVideoButton.offer(locked);
    main.root_mc.whtheme = locked;
}

void SelectThemesLayer::confirm() {
    main.store.saveCurrentTheme(main.settings.currentBgIndex);
    leave();
}

void SelectThemesLayer::leave() {
    hiding = true;
    // Cleared here because the theme on show may be a locked one, for which the flag was set.
    main.root_mc.whtheme = false;
    main.hidePlaySceneLayer();
}

} // namespace gaim
