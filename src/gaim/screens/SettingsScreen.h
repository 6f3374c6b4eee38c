#pragma once

#include "gaim/screens/Screen.h"
#include "gaim/store/Settings.h"
#include "gaim/ui/ChoiceRow.h"

namespace gaim {

/// The choice of the control mode, and the way to the privacy page.
class SettingsScreen final : public Screen {
public:
    explicit SettingsScreen(Main& controller);

    Btn& sfabtn;               ///< Steer by arrow.
    Btn& sffbtn;               ///< By finger.
    Btn& sfjbtn;               ///< By joystick.
    Btn* pvpbtn;               ///< The privacy page; only on Android.
    Btn& spnbtn;               ///< Show player names.
    display::Image& spn_ch_ii; ///< Its tick.
    Btn& settingsokbtn;

private:
    void orderButtons() override;
    void fadingIn() override;

    Btn& addMode(const std::string& picture, ControlMode mode, const std::string& reportedAs);
    Btn* addPrivacyButton();
    void toggleNames();
    void confirm();

    ChoiceRow modes_;
};

} // namespace gaim
