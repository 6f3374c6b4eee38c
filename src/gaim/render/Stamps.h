#pragma once

#include "display/QuadBatch.h"
#include "gaim/render/Textures.h"

#include <array>

namespace gaim {

/// One image for each texture of the arena. None is ever on a layer: it is posed and copied into a
/// batch once for every instance that is drawn.
struct Stamps {
    using Image = display::Image;

    /// The textures must be packed.
    explicit Stamps(const Textures& textures);

    Image arrow_ii;
    Image arrow_add_ii; ///< The arrow's additive pulse.
    Image border_ii;

    struct PerColor {
        Image pellet;
        Image prey;
        Image kmc_ii;     ///< The body cell.
        Image kmc_add_ii; ///< Its additive glow.
    };
    std::array<PerColor, paletteSize> per_color_imgs;

    Image ksmc_ii;  ///< The shadow of a cell.
    Image eye_ii;   ///< An eye or a pupil.
    Image jsebi_ii; ///< The big eye.
    Image jsepi_ii; ///< Its pupil.
    Image antenna_segment_ii;
    double antenna_width; ///< The length that an unscaled link spans between its round ends.
    std::array<Image, lastBulb + 1> playbulb_iis; ///< By number.
    std::array<Image, 4> DesignItem_iis;          ///< The accessories 1 to 4.
};

struct Pose {
    Vec at;
    double scale = 1;
    double alpha = 1;
    double rotation = 0;
};

inline void stamp(display::QuadBatch& batch, display::Image& image, const Pose& pose) {
    image.moveTo(pose.at.x, pose.at.y);
    image.setScale(pose.scale);
    image.alpha = pose.alpha;
    image.rotation = pose.rotation;
    batch.add(image);
}

} // namespace gaim
