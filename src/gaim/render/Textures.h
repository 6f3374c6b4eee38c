#pragma once

#include "display/Font.h"
#include "gaim/render/TextureSheets.h"
#include "gaim/skins/Look.h"

#include <array>
#include <filesystem>

namespace gaim {

/// Everything that is generated, or cut from the artwork, and packed into the sheets.
struct Textures {
    using Packed = const TextureRecord*;
    template <std::size_t Count>
    using PackedSet = std::array<Packed, Count>;

    // Menus
    Packed Effects_t{};         ///< The button of the effects screen.
    Packed WFilters_t{};        ///< Its choice "Filters".
    Packed NFilters_t{};        ///< Its choice "No Filters".
    Packed Effectsbg_t{};       ///< Its backdrop.
    Packed FoodItem_t{};        ///< The button of the food-look screen.
    PackedSet<3> FoodItem_ts{}; ///< Its choices.
    Packed FoodItembg_t{};      ///< Its backdrop.
    Packed revert_t{};          ///< The skin builder's clear icon.
    Packed spn_t{};             ///< The toggle "show player names".
    Packed checkmark_t{};       ///< Its tick.
    Packed alert_t{};           ///< The menu's pulsing badge.
    Packed connect_spinner_t{};

    // HUD
    Packed arrow_t{};
    Packed joystick_bg_t{};
    Packed joystick_t{};
    Packed minimap_t{};
    Packed myloc_t{}; ///< The player's dot on the minimap.

    // Snakes
    PackedSet<paletteSize> kmc_ts{};     ///< The body cell of each colour.
    PackedSet<paletteSize> kmc_add_ts{}; ///< Its glow.
    Packed ksmc_t{};                     ///< The shadow of a cell.
    Packed eye_t{};                      ///< A white disc, for eyes and pupils.
    Packed jsebi_t{};                    ///< The big eye of a one-eyed snake.
    Packed jsepi_t{};                    ///< Its pupil.
    Packed antenna_segment_t{};
    PackedSet<lastBulb + 1> playbulb_ts{}; ///< By number; null in the gaps.
    PackedSet<5> DesignItem_ts{};          ///< The sign for "none", then the four accessories.

    // Arena
    Packed border_t{};
    PackedSet<paletteSize> pellet_ts{};
    PackedSet<paletteSize> prey_ts{};
};

/// Draws them all and queues them. `artwork` is a folder; `foodLook`, 1 to 3, picks the prey.
Textures generateTextures(TextureSheets& sheets, const std::filesystem::path& artwork,
                          const display::Font& font, int foodLook);

} // namespace gaim
