/*
 * Shows a message field in place of the menu's controls, then gives the place back in two fades.
 * dismiss() starts Stage::FieldOut, and step() moves on to MenuIn and then None, with hvfr running
 * from 0 to 1 in each stage.
 */
#include "gaim/screens/VictoryPrompt.h"

#include "gaim/Main.h"
#include "gaim/screens/Screens.h"

namespace gaim {
namespace {

constexpr TextBtnStyle saveStyle{.gc1 = 0x76A1E0, .gc2 = 0x486591};
constexpr double fadeRate = 0.02; ///< In one tick.

} // namespace

VictoryPrompt::VictoryPrompt(Main& controller)
    : savemsgbtn(makeTextBtn(controller.buttons, controller.glyphs, controller.layers.login_layer,
                             "Save Message", saveStyle, [this] { save(); })),
      main(controller) {
    savemsgbtn.moveTo(0, 150);
    savemsgbtn.offer(false);
}

void VictoryPrompt::open() {
    for (Btn* btn : main.screens->menu.buttonSet())
        btn->offer(false);
    main.victoryMessage.clip.visible = true;
    main.victoryMessage.clip.attach();
    savemsgbtn.offer(true);
    savemsgbtn.holder.alpha = 1;
    want_victory_message = true;
}

// Sends the text but leaves the prompt open until dismiss() or putAway().
void VictoryPrompt::save() {
    savemsgbtn.disable();
    main.connection.sendVictoryMessage(main.victoryMessage.typed());
}

void VictoryPrompt::dismiss() {
    // Clears the flag as it tests it, so a second call does not restart the fade.
    if (!std::exchange(want_victory_message, false))
        return;
    savemsgbtn.disable();
    want_hide_victory = Stage::FieldOut;
    hvfr = 0;
}

void VictoryPrompt::putAway() {
    want_victory_message = false;
    savemsgbtn.offer(false);
    main.victoryMessage.clip.alpha = 0;
    main.victoryMessage.clip.visible = false;
    main.victoryMessage.clip.detach();
}

void VictoryPrompt::step(const FrameClock& clock) {
    if (want_victory_message)
        main.victoryMessage.cutToLimit();
    // Until the menu is back, the fields would fade in over the bare arena.
    if (!fading() || main.run.dead_mtm)
        return;
    // At a vfr of 1, each stage takes 50 ticks.
    hvfr = approach(hvfr, 1, fadeRate * clock.vfr);
    if (want_hide_victory == Stage::FieldOut)
        fadeFieldOut();
    else
        fadeMenuIn();
}

void VictoryPrompt::fadeFieldOut() {
    main.victoryMessage.clip.alpha = savemsgbtn.holder.alpha = 1 - hvfr;
    if (hvfr < 1)
        return;
    // The menu's buttons are offered only now, and fadeMenuIn() runs at once with hvfr at 0, so
    // that they start out transparent.
    main.screens->menu.offerControls();
    want_hide_victory = Stage::MenuIn;
    hvfr = 0;
    fadeMenuIn();
}

void VictoryPrompt::fadeMenuIn() {
    for (Btn* btn : main.screens->menu.buttonSet())
        btn->holder.alpha = hvfr;
    if (hvfr == 1)
        want_hide_victory = Stage::None;
}

} // namespace gaim
