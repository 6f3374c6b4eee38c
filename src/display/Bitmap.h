#pragma once

#include "display/Geometry.h"
#include "platform/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace display {

/// Pixels in memory.
class Bitmap {
public:
    /// 0xAARRGGBB, not premultiplied.
    using Argb = std::uint32_t;

    Bitmap() = default;
    Bitmap(int width, int height, Argb fill = 0);

    /// Nothing for bytes that are no PNG or JPEG, or one that is too large. Safe for outside bytes.
    static std::optional<Bitmap> decode(platform::ByteView file);

    /// Throws std::runtime_error, naming the file, when it is missing or no picture.
    static Bitmap load(const std::filesystem::path& file);

    /// Like `load`, but reads no more of the file than its header.
    static PixelSize measure(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }

    /// Outside the bitmap all is transparent, and stays so.
    Argb pixel(int x, int y) const;
    void setPixel(int x, int y, Argb color);

    /// Draws `source` over this one, pixel on pixel, with its corner at (x, y); cut at the edges.
    void draw(const Bitmap& source, int x, int y);

    /// Gives every pixel the alpha of that in `source`, which has the same size.
    void copyAlpha(const Bitmap& source);

    /// Premultiplied 0xAARRGGBB, row by row.
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    std::span<std::uint32_t> pixels() { return pixels_; }

private:
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace display
