#pragma once

#include "platform/Gpu.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class QuadPipeline;

/// Draws with OpenGL ES 2. A context must be current from its construction to its end; its
/// textures may outlive both.
class GlesGpu final : public Gpu {
public:
    /// Throws std::runtime_error when the driver refuses the shaders.
    GlesGpu(int stageWidth, int stageHeight);

    /// Where the stage lies in the window, in pixels from its bottom left corner. The rest stays
    /// black. At first the stage has its own size and lies in that corner.
    void setViewport(int x, int y, int width, int height);

    /// To be called once a new context, made in place of a lost one, is current.
    void contextRecreated();

    /// What the viewport shows: 0xAARRGGBB, row by row from the top.
    std::vector<std::uint32_t> readPixels() const;

    std::unique_ptr<GpuTexture> createTexture(int width, int height,
                                              std::span<const std::uint32_t> pixels,
                                              bool mipmaps) override;
    void beginFrame() override;
    void draw(const DrawCall& call) override;
    int contextGeneration() const override { return generation_; }

private:
    struct Viewport {
        int x, y, width, height;
    };

    int stageWidth_;
    int stageHeight_;
    Viewport viewport_;
    int generation_ = 0;

    /// One for each context. Textures watch it to learn whether their context still exists.
    std::shared_ptr<QuadPipeline> pipeline_;
};

} // namespace platform
