#pragma once

#include "display/Geometry.h"

#include <vector>

namespace display {

/// Places rectangles on a sheet without overlap, at least `gap` pixels apart.
class RectanglePacker {
public:
    struct Placed {
        int id = 0;
        PixelRect rect;
    };

    RectanglePacker(int width, int height, int gap);

    void insert(int width, int height, int id);

    /// What does not fit is left out.
    std::vector<Placed> pack() const;
};

} // namespace display
