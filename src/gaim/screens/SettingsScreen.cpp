/*
 * Builds the settings menu and applies each choice as soon as it is clicked: the handler changes
 * main.settings, stores the new value and updates the picture that shows it. OK therefore has
 * nothing to save and just closes the screen. The other buttons act through whileActive, while OK
 * makes the active() check itself.
 */
#include "gaim/screens/SettingsScreen.h"

#include "gaim/Main.h"
#include "gaim/screens/Screens.h"
#include "gaim/ui/Pages.h"

namespace gaim {

// modes_ is declared after the buttons and so is constructed after them, which is why the row is
// filled in the body and not in the initializer list.
SettingsScreen::SettingsScreen(Main& controller)
    : Screen(controller, controller.layers.settings_layer, quickFade, menuBackdrop(controller)),
      sfabtn(addMode("Play_Arrow", ControlMode::Arrow, "Arrow")),
      sffbtn(addMode("Play_Finger", ControlMode::Finger, "Finger")),
      sfjbtn(addMode("Play_JoyStick", ControlMode::JoyStick, "JoyStick")),
      pvpbtn(main.flags.is_android ? addPrivacyButton() : nullptr),
      spnbtn(addButton(main.textures.spn_t->texture, {0.5, 24},
                       whileActive([this] { toggleNames(); }))),
      spn_ch_ii(layer.add<display::Image>(main.textures.checkmark_t->texture)),
      settingsokbtn(addButton("OK_Btn", {0.7, 8}, [this] { confirm(); })) {
    addPicture("SelectMode_Text", {0, -175}, 0.8).alignPivot(0.5, 1);
    modes_.add(sfabtn, static_cast<int>(ControlMode::Arrow), {-180, 60});
    modes_.add(sffbtn, static_cast<int>(ControlMode::Finger), {0, 60});
    modes_.add(sfjbtn, static_cast<int>(ControlMode::JoyStick), {180, 60});
    modes_.highlight(static_cast<int>(main.settings.control_mode));
    spn_ch_ii.alignPivot(0.4, 0.8);
    spn_ch_ii.setScale(0.3);
    spn_ch_ii.visible = main.settings.shpns;
}

void SettingsScreen::orderButtons() {
    settingsokbtn.centreOn(0, okButtonY);
    // The button is null except on Android.
    if (pvpbtn)
        pvpbtn->moveTo(main.screen.right() - pvpbtn->width() - 8,
                       main.screen.top() + 345 + pvpbtn->height());
    spnbtn.moveTo(offScreen, -1800);
    // The tick takes its place from the button's holder, so the button has to be moved first.
    spn_ch_ii.moveTo(2 * spnbtn.holder.x, 2 * spnbtn.holder.y);
}

void SettingsScreen::fadingIn() {
    offerAd(main.root_mc.AdsInSetting);
}

Btn& SettingsScreen::addMode(const std::string& picture, ControlMode mode,
                             const std::string& reportedAs) {
    // The callback outlives this call, so the mode and the reported name are captured by value.
    return addButton(picture, {}, whileActive([this, mode, reportedAs] {
                         main.settings.control_mode = mode;
                         modes_.highlight(static_cast<int>(mode));
                         main.store.saveControlMode(mode);
                         reportClick(main, "Control_Mode-" + reportedAs);
                     }));
}

Btn* SettingsScreen::addPrivacyButton() {
    return &addButton("Policy_Btn", {0.5}, whileActive([this] {
                          openPage(main.services, main.locations.privacy_page);
                          reportClick(main, "BTN_Privacy");
                      }));
}

void SettingsScreen::toggleNames() {
    // A reference, so the flip lands in main.settings itself, and the store and the tick then get
    // the new value.
    bool& shpns = main.settings.shpns;
    shpns = !shpns;
    main.store.saveShowPlayerNames(shpns);
    spn_ch_ii.visible = shpns;
}

// The check covers the closing alone; the click is reported either way.
void SettingsScreen::confirm() {
    if (active()) {
        hiding = true;
        for (Btn* btn : {&sfabtn, &sffbtn, &sfjbtn, pvpbtn, &spnbtn})
            if (btn)
                btn->disable();
        main.screens->menu.setCoveredByOptions(false);
    }
    reportClick(main, "BTN_SettingsOK");
}

} // namespace gaim
