#pragma once

#include "display/Bitmap.h"

namespace display {

/// A picture that can be drawn, or a part of one. A handle, cheap to copy. It is uploaded when it
/// is first drawn and keeps its pixels, so it outlives a lost graphics context.
class Texture {
public:
    /// An empty texture, which draws nothing.
    Texture() = default;

    /// `density` is the number of pixels to a unit.
    explicit Texture(Bitmap bitmap, double density = 1, bool mipmaps = true);

    /// The part over `region`, in this texture's pixels. It shares the GPU's texture.
    Texture sub(const PixelRect& region) const;

    /// In units.
    double width() const;
    double height() const;

    /// A copy of its pixels.
    Bitmap toBitmap() const;

    explicit operator bool() const;
};

} // namespace display
