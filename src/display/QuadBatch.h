#pragma once

#include "display/Image.h"

#include <cstddef>
#include <span>
#include <vector>

namespace display {

/// Many quads, drawn in the order added, with one draw call for each run of quads that share a
/// GPU texture and a blend mode.
class QuadBatch final : public DisplayObject {
public:
    /// Appends a copy of the image as it stands now. Allocates only while the batch grows.
    /// One that would not show is left out: hidden, transparent, empty or at no sane place.
    void add(const Image& stamp);

    /// Empties the batch and keeps its memory.
    void reset();

    std::span<const platform::Quad> quads() const { return quads_; }

private:
    /// Lasts until the next one begins.
    struct Run {
        Texture texture;
        BlendMode blend;
        std::size_t firstQuad;
    };

    void beginRun(const Image& stamp);
    void drawContent(const RenderState& state) const override;
    void encloseContent(const Enclosure& enclosure) const override;

    std::vector<platform::Quad> quads_;
    std::vector<Run> runs_;
};

} // namespace display
