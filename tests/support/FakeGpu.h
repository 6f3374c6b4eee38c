#pragma once

#include "platform/Gpu.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>

namespace support {

/// Counts what it is asked to draw. Drawing allocates nothing.
class FakeGpu final : public platform::Gpu {
public:
    struct Texture final : platform::GpuTexture {
        int width = 0;
        int height = 0;
        bool mipmaps = false;
        int generation = 0;
    };

    std::size_t quads = 0; ///< In the latest frame.
    int drawCalls = 0;     ///< In the latest frame.
    int frames = 0;
    int uploads = 0;

    /// Sees every draw call, if set.
    std::function<void(const platform::DrawCall&)> onDraw;

    /// From now on, drawing with a texture made before throws.
    void loseContext() { ++generation_; }

    static const Texture& textureOf(const platform::DrawCall& call) {
        return static_cast<const Texture&>(call.texture);
    }

    std::unique_ptr<platform::GpuTexture>
    createTexture(int width, int height, std::span<const std::uint32_t>, bool mipmaps) override {
        auto texture = std::make_unique<Texture>();
        texture->width = width;
        texture->height = height;
        texture->mipmaps = mipmaps;
        texture->generation = generation_;
        ++uploads;
        return texture;
    }

    void beginFrame() override {
        quads = 0;
        drawCalls = 0;
        ++frames;
    }

    void draw(const platform::DrawCall& call) override {
        if (textureOf(call).generation != generation_)
            throw std::logic_error("drawn with a texture of a lost context");
        quads += call.quads.size();
        ++drawCalls;
        if (onDraw)
            onDraw(call);
    }

    int contextGeneration() const override { return generation_; }

private:
    int generation_ = 0;
};

} // namespace support
