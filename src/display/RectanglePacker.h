#pragma once

#include "display/Geometry.h"

#include <vector>

namespace display {

/// Places rectangles on a sheet without overlap, at least `gap` pixels apart.
/// Room to spare goes into wider gaps, which keep neighbours apart in the smaller mipmaps too.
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

private:
    std::vector<Placed> packWithGap(int gap) const;

    int width_;
    int height_;
    int gap_;
    std::vector<Placed> inserted_;
};

} // namespace display
