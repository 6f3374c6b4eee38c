#pragma once

#include "platform/Interface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

enum class BlendMode : std::uint8_t { Normal, Additive };

struct Vertex {
    float x, y;
    float u, v;          ///< On the texture, in shares of its size.
    std::uint32_t color; ///< Premultiplied; in memory red, green, blue, alpha.
};

/// Turns 0xAARRGGBB into the order of a vertex's colour, and back.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t pixel) {
    return (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF);
}

/// Corners in the order top left, top right, bottom left, bottom right.
using Quad = std::array<Vertex, 4>;

class GpuTexture : public Interface {};

struct DrawCall {
    const GpuTexture& texture;
    BlendMode blend;
    std::array<float, 6> toStage; ///< a, b, c, d, tx, ty: x' = a x + c y + tx, in stage pixels.
    float alpha;
    std::span<const Quad> quads;
};

class Gpu : public Interface {
public:
    /// `pixels` are premultiplied 0xAARRGGBB, row by row from the top.
    virtual std::unique_ptr<GpuTexture>
    createTexture(int width, int height, std::span<const std::uint32_t> pixels, bool mipmaps) = 0;

    /// Clears the stage to black.
    virtual void beginFrame() = 0;
    virtual void draw(const DrawCall& call) = 0;

    /// Changes when the graphics context was lost: textures made before are then empty shells.
    virtual int contextGeneration() const = 0;
};

} // namespace platform
