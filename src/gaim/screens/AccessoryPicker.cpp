/*
 * Sets out five pictures in a row, from x = -154 to 154, each of which gives the preview snake its
 * accessory when pressed.
 */
#include "gaim/screens/AccessoryPicker.h"

#include "gaim/Main.h"

namespace gaim {

void AccessoryPicker::open() {
    constexpr std::array offered{0, 1, 2, 3, noAccessory};
    constexpr double pitch = 77;

    shown = true;
    double x = -pitch * (offered.size() - 1) / 2;
    for (const int accessory : offered) {
        addEntry(main.textures.DesignItem_ts[accessory + 1]->texture, {x, 40}, pih,
                 [this, accessory] { main.world.snake->look.accessory = accessory; });
        x += pitch;
    }
}

} // namespace gaim
