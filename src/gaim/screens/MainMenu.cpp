/*
 * Builds the menu on the login layer and keeps its parts in step with the rest of the game. A
 * press runs the lambda made in addButton(), which calls the button's MenuActions method.
 * leaveForRun() and comeBack() are a pair: one disables the button set and shows the spinner, the
 * other hides the spinner and offers the set again. The layer's fade, the covering screens and the
 * victory prompt meet in placeNameField(), which works out the name field's alpha from them.
 */
#include "gaim/screens/MainMenu.h"

#include "gaim/Main.h"
#include "gaim/screens/Screens.h"
#include "gaim/ui/TextButton.h"

namespace gaim {
namespace {

using display::Image;

constexpr TextBtnStyle shareStyle{
    .tsz = 18, .gc1 = 0x8156AC, .gc2 = 0x553871, .bh = 44, .tp = 27, .vta = -0.5};

} // namespace

// The packed textures are read here and now, so TextureSheets::finishTextures() must have run
// before the menu is made.
MainMenu::MainMenu(Main& controller)
    : main(controller), layer(main.layers.login_layer), actions_(main),
      lbg_ii(layer.add<Image>(main.pictures->texture("MainBg"))),
      logo_ii(layer.add<Image>(main.pictures->texture("Title"))),
      final_text_batch(layer.add<display::QuadBatch>()),
      playbtn(addButton("OnlineGame", {0.5}, &MenuActions::online)),
      FreeSkinBtn(addButton("FreeSkin", {0.7}, &MenuActions::freeSkin)),
      FreeThemeBtn(addButton("FreeTheme", {0.8}, &MenuActions::freeTheme)),
      selectthemesbtn(addButton("GamePlay_Bgs", {0.6}, &MenuActions::themes)),
      offlinebtn(addButton("OfflineGame", {0.5}, &MenuActions::offline)),
      skinbtn(addButton("SSkinS", {0.6, 20}, &MenuActions::skins)),
      settingsbtn(addButton("OptionsBtn", {0.5, 8}, &MenuActions::settings)),
      MenuRateBtn(addButton("MenuRateButton", {0.48, 8}, &MenuActions::rate)),
      soundsoffbtn(addButton("SoundOFF", {0.48, 8}, nullptr)),
      soundsonbtn(addButton("SoundON", {0.49, 8}, nullptr)),
      Effectsbtn(addButton(main.textures.Effects_t->texture, {1, 8}, &MenuActions::effects)),
      FoodItemBtn(addButton(main.textures.FoodItem_t->texture, {1, 8}, &MenuActions::foodLook)),
      sharebtn(makeTextBtn(main.buttons, main.glyphs, layer, "Share Score!", shareStyle, {})),
      connect_spinner_ii(layer.add<Image>(main.textures.connect_spinner_t->texture)),
      alert_ii(layer.add<Image>(main.textures.alert_t->texture)) {
    logo_ii.alignPivot(0.47, 1);
    logo_ii.moveTo(0, -70);
    // There is nothing to share with.
    sharebtn.offer(false);
    connect_spinner_ii.alignPivot(0.5, 0.5);
    connect_spinner_ii.moveTo(0, 66);
    connect_spinner_ii.setScale(0.75);
    connect_spinner_ii.visible = false;
    alert_ii.alignPivot(0.5, 0.5);
    alert_ii.setScale(0.35);
}

// The action is a pointer to a member and may be null: the sound buttons have none, and pressing
// them does nothing.
Btn& MainMenu::addButton(display::Texture picture, const BtnStyle& style, Action action) {
    return main.buttons.makeBtn(layer, std::move(picture), style, [this, action] {
        if (action)
            (actions_.*action)();
    });
}

Btn& MainMenu::addButton(const std::string& picture, const BtnStyle& style, Action action) {
    return addButton(main.pictures->texture(picture), style, action);
}

void MainMenu::orderButtons() {
    const LogicalScreen& screen = main.screen;
    lbg_ii.moveTo(-screen.mww2 - 10, -screen.mhh2 - 10);
    lbg_ii.setSize(screen.mww + 20, screen.mhh + 20);

    playbtn.moveTo(150 - playbtn.width() / 2, 60);
    offlinebtn.moveTo(-150 - offlinebtn.width() / 2, 60);
    FreeSkinBtn.moveTo(-400, -70);
    selectthemesbtn.moveTo(-400, 75);
    skinbtn.moveTo(315, 70);
    alert_ii.moveTo(370, screen.mhh / 2 - 170);
    settingsbtn.moveTo(screen.left() + screen.wdxo + 2, screen.top() + 8);
    MenuRateBtn.moveTo(screen.right() - screen.wdxo - settingsbtn.width(), screen.top() + 8);
    sharebtn.moveTo(screen.mww2 - 78, 205);

    // These are still members of the button set and are switched on with it; it is their place
    // that keeps them out of sight.
    for (Btn* parked : {&FreeThemeBtn, &soundsoffbtn, &soundsonbtn})
        parked->moveTo(offScreen, offScreen);
    if (extrabtn1)
        extrabtn1->moveTo(offScreen, offScreen);
    // Above the top edge, for as long as their pictures are no taller than 100 units.
    for (Btn* parked : {&Effectsbtn, &FoodItemBtn})
        parked->moveTo(-350, -350);
}

void MainMenu::pulseBadge(const FrameClock& clock) {
    // It sits on the Skins button, and gives way to a victory prompt along with it.
    const double presence = skinbtn.holder.visible ? skinbtn.holder.alpha : 0;
    // Alpha swings between 0.8 and 1 times the Skins button's, and scale between 0.28 and 0.52.
    // The visible flag is left alone, so a badge hidden by MenuActions::settings() stays hidden.
    alert_ii.alpha = presence * (0.9 + 0.1 * std::cos(clock.fr / 66));
    alert_ii.setScale(0.4 + 0.12 * std::cos(clock.fr / 11));
}

void MainMenu::addExtraButton(display::Texture picture) {
    extrabtn1 = &addButton(std::move(picture), {0.5}, &MenuActions::extra);
    extrabtn1->holder.alpha = 0;
    // Copies the state of the Skins button, so that a picture arriving while the menu is switched
    // off adds no live button.
    extrabtn1->holder.visible = skinbtn.holder.visible;
    extrabtn1->setEnabled(!skinbtn.disabled());
}

void MainMenu::fadeInExtraButton(const FrameClock& clock) {
    if (!extrabtn1 || extrabtn1_a == 1)
        return;
    // At most 0.04 a call, so a long frame cannot make it jump: a vfr of 2 adds 0.02, one of 10
    // adds 0.04. The fade ends when the value is exactly 1.
    extrabtn1_a = approach(extrabtn1_a, 1, std::min(0.04, 0.01 * clock.vfr));
    extrabtn1->holder.alpha = extrabtn1_a;
}

void MainMenu::showResult(double logoScale, const std::string& scoreLine,
                          const std::string& bestLine) {
    logo_ii.setScale(logoScale);
    logo_ii.y = -100;
    final_text_batch.reset();
    main.glyphs.drawText(scoreLine, final_text_batch, {0, -90},
                         {.size = 21, .align = Align::Centre});
    main.glyphs.drawText(bestLine, final_text_batch, {0, -60},
                         {.size = 15, .alpha = 0.5, .align = Align::Centre});
}

std::vector<Btn*> MainMenu::buttonSet() const {
    // The share button is left out, so that offerControls() does not bring it back.
    std::vector<Btn*> set{&playbtn,      &offlinebtn,      &FreeSkinBtn, &FreeThemeBtn,
                          &skinbtn,      &selectthemesbtn, &settingsbtn, &MenuRateBtn,
                          &soundsoffbtn, &soundsonbtn,     &Effectsbtn};
    if (extrabtn1)
        set.push_back(extrabtn1);
    return set;
}

void MainMenu::leaveForRun() {
    for (Btn* btn : buttonSet())
        btn->disable();
    connect_spinner_ii.setScale(0.6);
    connect_spinner_ii.visible = true;
}

void MainMenu::comeBack() {
    connect_spinner_ii.visible = false;
    layer.visible = true;
    // placeNameField() multiplies by this alpha, so the name field too stays away until the fade
    // begins.
    layer.alpha = 0;
    offerControls();
}

void MainMenu::offerControls() const {
    main.screens->victory.putAway();
    for (Btn* btn : buttonSet())
        btn->offer(true);
}

void MainMenu::placeNameField() {
    display::OverlayClip& field = main.nickname.clip;
    Screens& screens = *main.screens;
    const double menu = layer.visible ? layer.alpha : 0;
    // With the menu at 0.8, a cover of 0.5 and a full share from the victory prompt, this gives
    // 0.4. While the menu leaves or a screen comes over it, the lower of this and the present
    // alpha counts, so the field can fade but not brighten.
    double alpha = menu * (1 - screens.menuCover()) * screens.victory.nameFieldShare();
    // It comes back only with the menu: never as the menu leaves, nor while a screen comes over it.
    if (main.run.leaving() || screens.coveringMenu())
        alpha = std::min(alpha, field.alpha);

    field.alpha = alpha;
    if (alpha > 0)
        field.attach();
    else if (field.attached())
        field.detach();
    field.setScale(layer.scaleX / main.screen.force_game_scale);
}

void MainMenu::setCoveredByOptions(bool covered) {
    // The themes button and the extra one keep their state, since their actions test for open
    // settings themselves: themes() through blocked(), extra() directly.
    for (Btn* btn : buttonSet())
        if (btn != &selectthemesbtn && btn != extrabtn1)
            btn->setEnabled(!covered);
}

} // namespace gaim
