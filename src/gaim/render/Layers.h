#pragma once

#include "display/QuadBatch.h"
#include "display/Sprite.h"

namespace gaim {

/// The display tree, from the bottom up: the order of these fields is the order of drawing.
struct Layers {
    using Sprite = display::Sprite;
    using QuadBatch = display::QuadBatch;

    explicit Layers(Sprite& root) : all_layer(root.add<Sprite>()) {}

    Sprite& all_layer; ///< Holds all the rest, at the centre of the screen.

    // The arena
    Sprite& gameholder_layer = all_layer.add<Sprite>(); ///< Scaled by the zoom.
    Sprite& bg_layer = gameholder_layer.add<Sprite>();
    Sprite& game_layer = gameholder_layer.add<Sprite>(); ///< Moved against the camera.
    Sprite& food_layer = game_layer.add<Sprite>();       ///< One batch for each sector.
    QuadBatch& moving_food_batch = game_layer.add<QuadBatch>();
    QuadBatch& snake_batch = game_layer.add<QuadBatch>();
    QuadBatch& snake_add_batch = game_layer.add<QuadBatch>(); ///< Additive glows.
    QuadBatch& accessories_batch = game_layer.add<QuadBatch>();

    Sprite& stats_layer = all_layer.add<Sprite>(); ///< The HUD.
    Sprite& login_layer = all_layer.add<Sprite>(); ///< The main menu.

    // The screens that fade in over the menu
    Sprite& skin_layer = addHidden();
    Sprite& settings_layer = addHidden();
    Sprite& select_server_layer = addHidden();
    Sprite& rate_game_layer = addHidden();
    Sprite& continue_game_layer = addHidden();
    Sprite& select_themes_layer = addHidden();
    Sprite& play_offline_layer = addHidden();
    Sprite& Effects_layer = addHidden();
    Sprite& FoodItem_layer = addHidden();

    // The steering arrows
    QuadBatch& arrow_batch = all_layer.add<QuadBatch>();
    QuadBatch& arrow_add_batch = all_layer.add<QuadBatch>(); ///< Their additive pulse.

private:
    Sprite& addHidden() {
        auto& layer = all_layer.add<Sprite>();
        layer.visible = false;
        return layer;
    }
};

} // namespace gaim
