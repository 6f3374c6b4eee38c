/*
 * Lets many handles draw from one uploaded image. A constructor makes the shared source, from
 * pixels or from a loader, and cover() turns a region of it into a size in units and coordinates
 * in shares. sub() copies the handle and narrows its region, so no pixels are copied. on() uploads
 * at first use, and again for another GPU or context generation.
 */
#include "display/Texture.h"

#include <utility>

namespace display {

/// What a texture shares with its copies and its parts.
struct Texture::Source {
    PixelSize size;
    double density;
    bool mipmaps;
    Bitmap bitmap = {};
    std::function<Bitmap()> load = {}; ///< In place of `bitmap`.

    std::unique_ptr<platform::GpuTexture> uploaded = {};
    std::pair<const platform::Gpu*, int> uploadedTo = {}; ///< With the generation of its context.

    /// Pixels that can be loaded again are not kept: the GPU has its own copy.
    template <class Use>
    auto withPixels(Use use) const {
        return load ? use(load()) : use(bitmap);
    }
};

Texture::Texture(Bitmap bitmap, double density, bool mipmaps) {
    const PixelSize size{bitmap.width(), bitmap.height()};
    source_ = std::make_shared<Source>(Source{size, density, mipmaps, std::move(bitmap)});
    cover({0, 0, size.width, size.height});
}

Texture::Texture(PixelSize size, double density, std::function<Bitmap()> load)
    : source_(std::make_shared<Source>(
          Source{.size = size, .density = density, .mipmaps = true, .load = std::move(load)})) {
    cover({0, 0, size.width, size.height});
}

Texture Texture::solid(Bitmap::Argb color) {
    return Texture(Bitmap(1, 1, color), 1, false);
}

Texture Texture::sub(const PixelRect& region) const {
    Texture part = *this;
    // Regions add up, since region_ counts from the source: 10 within a part that starts at 100 is
    // 110.
    part.cover({region_.x + region.x, region_.y + region.y, region.width, region.height});
    return part;
}

Bitmap Texture::toBitmap() const {
    Bitmap copy(region_.width, region_.height);
    if (source_)
        source_->withPixels([&](const Bitmap& all) { copy.draw(all, -region_.x, -region_.y); });
    return copy;
}

const platform::GpuTexture& Texture::on(platform::Gpu& gpu) const {
    const decltype(Source::uploadedTo) context{&gpu, gpu.contextGeneration()};
    if (source_->uploadedTo != context) {
        source_->uploaded = source_->withPixels([&](const Bitmap& all) {
            return gpu.createTexture(all.width(), all.height(), all.pixels(), source_->mipmaps);
        });
        // Noted only after the upload, so if loading or uploading throws, the next call tries
        // again.
        source_->uploadedTo = context;
    }
    return *source_->uploaded;
}

void Texture::cover(const PixelRect& region) {
    // An empty region lets go of the source too, and never reaches the divisions below.
    if (!source_ || region.width <= 0 || region.height <= 0) {
        *this = {};
        return;
    }
    const auto share = [](int part, int whole) {
        return static_cast<float>(part) / static_cast<float>(whole);
    };
    const PixelSize whole = source_->size;
    region_ = region;
    // In a source 200 pixels wide at density 2, a region at 50 that is 100 wide measures 50 units
    // and spans the shares 0.25 to 0.75.
    width_ = region.width / source_->density;
    height_ = region.height / source_->density;
    coordinates_ = {share(region.x, whole.width), share(region.y, whole.height),
                    share(region.x + region.width, whole.width),
                    share(region.y + region.height, whole.height)};
}

} // namespace display
