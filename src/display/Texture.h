#pragma once

#include "display/Bitmap.h"
#include "platform/Gpu.h"

#include <functional>
#include <memory>

namespace display {

/// A picture that can be drawn, or a part of one. A handle, cheap to copy. It is uploaded when it
/// is first drawn, and again after a lost graphics context.
class Texture {
public:
    /// Where it lies on the GPU's texture, in shares of that one's size.
    struct Coordinates {
        float left = 0, top = 0, right = 1, bottom = 1;
    };

    /// An empty texture, which draws nothing.
    Texture() = default;

    /// `density` is the number of pixels to a unit.
    explicit Texture(Bitmap bitmap, double density = 1, bool mipmaps = true);

    /// Asks for its pixels each time they are needed, and does not keep them.
    Texture(PixelSize size, double density, std::function<Bitmap()> load);

    /// One unit of one colour, to be stretched.
    static Texture solid(Bitmap::Argb color);

    /// The part over `region`, in this texture's pixels. It shares the GPU's texture.
    Texture sub(const PixelRect& region) const;

    /// In units.
    double width() const { return width_; }
    double height() const { return height_; }

    /// A copy of its pixels.
    Bitmap toBitmap() const;

    explicit operator bool() const { return source_ != nullptr; }

    const Coordinates& coordinates() const { return coordinates_; }
    bool sharesGpuTexture(const Texture& other) const { return source_ == other.source_; }

    /// Uploads the pixels unless `gpu` has them. Not for an empty texture.
    const platform::GpuTexture& on(platform::Gpu& gpu) const;

private:
    struct Source;

    void cover(const PixelRect& region);

    std::shared_ptr<Source> source_;
    double width_ = 0;
    double height_ = 0;
    Coordinates coordinates_;
    PixelRect region_; ///< Within the source.
};

} // namespace display
