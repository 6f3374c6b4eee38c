#pragma once

#include "display/Image.h"

#include <cstddef>
#include <span>

namespace display {

/// Many quads, drawn in the order added, with one draw call for each run of quads that share a
/// GPU texture and a blend mode.
class QuadBatch final : public DisplayObject {
public:
    /// Appends a copy of the image as it stands now. Allocates only while the batch grows.
    void add(const Image& stamp);

    /// Empties the batch and keeps its memory.
    void reset();

    std::span<const platform::Quad> quads() const;
};

} // namespace display
