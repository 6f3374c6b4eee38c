#pragma once

#include "gaim/ui/Buttons.h"

namespace gaim {

class Main;

/// After a game on a server, its winner may leave a message. A field and a button for it take the
/// place of the nickname field and the buttons of the menu.
class VictoryPrompt {
public:
    explicit VictoryPrompt(Main& controller);

    /// On a menu that is about to fade in.
    void open();

    /// If it is open: has it fade out, and the usual controls fade in.
    void dismiss();

    /// Hides it at once.
    void putAway();

    void step(const FrameClock& clock);

    /// It has been dismissed, and the usual controls are not wholly back.
    bool fading() const { return want_hide_victory != Stage::None; }

    /// How much of the nickname field it lets show: none while its own field is there.
    double nameFieldShare() const {
        if (want_victory_message || want_hide_victory == Stage::FieldOut)
            return 0;
        return want_hide_victory == Stage::MenuIn ? hvfr : 1;
    }

    Btn& savemsgbtn;

private:
    enum class Stage { None, FieldOut, MenuIn };

    void save();
    void fadeFieldOut();
    void fadeMenuIn();

    Main& main;
    bool want_victory_message = false;     ///< It is open.
    Stage want_hide_victory = Stage::None; ///< The stage of the fade that follows a dismissal.
    double hvfr = 0;                       ///< Progress of that stage, 0 to 1.
};

} // namespace gaim
