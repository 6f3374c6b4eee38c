/*
 * Turns packed textures into images that are ready to be stamped. The pivot chosen here is the
 * point that lands on a pose's position and about which the image turns, so changing it shifts
 * everything drawn with that image.
 */
#include "gaim/render/Stamps.h"

namespace gaim {
namespace {

using display::Image;

/// With its pivot halfway down, `pivotX` from its left edge.
Image hinged(Textures::Packed record, double pivotX) {
    // The record must not be null, as it is read without a check.
    Image image(record->texture);
    image.pivotX = pivotX;
    image.pivotY = record->texture.height() / 2;
    return image;
}

Image centred(Textures::Packed record) {
    return hinged(record, record->texture.width() / 2);
}

// Works on a copy, so arrow_ii keeps its normal blending.
Image additive(Image image) {
    image.blend = display::BlendMode::Additive;
    return image;
}

// Links turn about a point this far in from their left end. Taking it off both ends leaves 33 of a
// width of 54.
constexpr double linkEnd = 10.5;

} // namespace

Stamps::Stamps(const Textures& textures)
    : arrow_ii(hinged(textures.arrow_t, 1)), arrow_add_ii(additive(arrow_ii)),
      border_ii(hinged(textures.border_t, 0)), ksmc_ii(centred(textures.ksmc_t)),
      eye_ii(centred(textures.eye_t)), jsebi_ii(centred(textures.jsebi_t)),
      jsepi_ii(centred(textures.jsepi_t)),
      antenna_segment_ii(hinged(textures.antenna_segment_t, linkEnd)),
      antenna_width(antenna_segment_ii.texture.width() - 2 * linkEnd),
      DesignItem_iis{hinged(textures.DesignItem_ts[1], 201), hinged(textures.DesignItem_ts[2], 152),
                     hinged(textures.DesignItem_ts[3], 132),
                     hinged(textures.DesignItem_ts[4], 145)} {
    for (int color = 0; color < paletteSize; ++color)
        per_color_imgs[color] = {.pellet = additive(centred(textures.pellet_ts[color])),
                                 .prey = additive(centred(textures.prey_ts[color])),
                                 .kmc_ii = centred(textures.kmc_ts[color]),
                                 .kmc_add_ii = additive(centred(textures.kmc_add_ts[color]))};
    for (int number = 1; number <= lastBulb; ++number)
        if (const Textures::Packed bulb = textures.playbulb_ts[number])
            playbulb_iis[number] = hinged(bulb, 0.2 * bulb->texture.width());
}

} // namespace gaim
