#pragma once

#include "display/Geometry.h"
#include "display/Texture.h"
#include "platform/Gpu.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace display {

/// No screen reaches this far. What does, or is not a number, never gets to the GPU.
constexpr double farthestDrawn = 1e12;

/// What the way down the tree has added up to.
struct RenderState {
    platform::Gpu& gpu;
    Matrix toStage = {};
    double alpha = 1;

    void draw(const Texture& texture, platform::BlendMode blend,
              std::span<const platform::Quad> quads) const {
        const std::array terms{toStage.a, toStage.b, toStage.c, toStage.d, toStage.tx, toStage.ty};
        if (!std::ranges::all_of(terms, [](double term) { return std::abs(term) < farthestDrawn; }))
            return;
        platform::DrawCall call{texture.on(gpu), blend, {}, static_cast<float>(alpha), quads};
        std::ranges::copy(terms, call.toStage.begin());
        gpu.draw(call);
    }
};

} // namespace display
