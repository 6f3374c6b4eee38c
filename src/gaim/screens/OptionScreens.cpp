/*
 * Shows a row of pictures to pick from and keeps the pick. A click highlights the picture and
 * passes its number to the derived class's choose(), which puts it into the settings and stores it
 * at once. OK therefore has nothing left to save and only closes the screen.
 */
#include "gaim/screens/OptionScreens.h"

#include "gaim/Main.h"
#include "gaim/screens/Screens.h"

namespace gaim {

OptionScreen::OptionScreen(Main& controller, display::Sprite& ownLayer, Textures::Packed backdrop,
                           std::initializer_list<Option> options, int chosen, double okY)
    : Screen(controller, ownLayer, quickFade, Backdrop{backdrop->texture, 320}),
      okButton(addTextButton(" OK ", {}, whileActive([this] { confirm(); }))), okY_(okY) {
    for (const Option& option : options) {
        // Read before the button joins the list, so the first picture gets 1. Each handler holds
        // its own copy of the number.
        const int number = static_cast<int>(choices.size()) + 1;
        Btn& btn = addButton(option.picture->texture, {}, whileActive([this, number] {
                                 row_.highlight(number);
                                 choose(number);
                             }));
        row_.add(btn, number, option.foot);
        choices.push_back(&btn);
    }
    // Only the highlight is set. Calling choose() here would reach a pure virtual method, since
    // the derived part is not built yet.
    row_.highlight(chosen);
}

void OptionScreen::confirm() {
    hiding = true;
    // Tells the menu as soon as the fade out is asked for, not when it has ended.
    main.screens->menu.setCoveredByOptions(false);
}

EffectsScreen::EffectsScreen(Main& controller)
    : OptionScreen(controller, controller.layers.Effects_layer, controller.textures.Effectsbg_t,
                   {{controller.textures.WFilters_t, {-180, 50}},
                    {controller.textures.NFilters_t, {170, 50}}},
                   controller.settings.Econtrol_mode, 10) {}

void EffectsScreen::choose(int number) {
    main.settings.Econtrol_mode = number;
    main.store.saveEffectsMode(number);
}

FoodLookScreen::FoodLookScreen(Main& controller)
    : OptionScreen(controller, controller.layers.FoodItem_layer, controller.textures.FoodItembg_t,
                   {{controller.textures.FoodItem_ts[0], {-180, -20}},
                    {controller.textures.FoodItem_ts[1], {-10, -20}},
                    {controller.textures.FoodItem_ts[2], {170, -20}}},
                   controller.settings.Fcontrol_mode, 100) {}

void FoodLookScreen::choose(int number) {
    main.settings.Fcontrol_mode = number;
    main.store.saveFoodLook(number);
}

} // namespace gaim
