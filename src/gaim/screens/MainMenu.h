#pragma once

#include "gaim/screens/MenuActions.h"
#include "gaim/ui/Buttons.h"

#include <string>
#include <vector>

namespace gaim {

/// What the player sees between runs: the title, the last result and the buttons.
class MainMenu {
    // First, since the parts below are made with them.
    Main& main;
    display::Sprite& layer;
    MenuActions actions_;

public:
    explicit MainMenu(Main& controller);

    void orderButtons();
    void pulseBadge(const FrameClock& clock);

    /// Makes the downloaded picture one more member of the button set.
    void addExtraButton(display::Texture picture);
    void fadeInExtraButton(const FrameClock& clock);

    /// Moves the title up, and writes the score and the word on the best score beneath it.
    void showResult(double logoScale, const std::string& scoreLine, const std::string& bestLine);

    /// The buttons that are switched off and on together.
    std::vector<Btn*> buttonSet() const;

    /// Disables the button set and shows the spinner.
    void leaveForRun();

    /// Puts the menu back, transparent: the death transition fades it in.
    void comeBack();

    /// Shows the button set, in place of a victory prompt.
    void offerControls() const;

    /// Gives the nickname field, which floats above every layer, as much of the menu as can be
    /// seen, and takes it off the overlay where none can. The one place that moves it.
    void placeNameField();

    /// Disables the button set while a screen of options is open, and enables it afterwards.
    void setCoveredByOptions(bool covered);

    // In the order of drawing
    display::Image& lbg_ii; ///< The backdrop.
    display::Image& logo_ii;
    display::QuadBatch& final_text_batch; ///< The last result.
    Btn& playbtn;                         ///< Online.
    Btn& FreeSkinBtn;
    Btn& FreeThemeBtn;
    Btn& selectthemesbtn;
    Btn& offlinebtn;
    Btn& skinbtn;
    Btn& settingsbtn;
    Btn& MenuRateBtn;
    Btn& soundsoffbtn;
    Btn& soundsonbtn;
    Btn& Effectsbtn;
    Btn& FoodItemBtn;
    Btn& sharebtn;
    display::Image& connect_spinner_ii;
    display::Image& alert_ii; ///< The badge that pulses until the settings have been visited.
    Btn* extrabtn1 = nullptr; ///< Null unless a picture for it was downloaded.

private:
    using Action = void (MenuActions::*)();

    Btn& addButton(display::Texture picture, const BtnStyle& style, Action action);
    Btn& addButton(const std::string& picture, const BtnStyle& style, Action action);

    double extrabtn1_a = 0; ///< How far the extra button has faded in.
};

} // namespace gaim
