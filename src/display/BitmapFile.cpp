/*
 * Turns PNG or JPEG data into premultiplied bitmaps with stb_image. Memory and file input both end
 * in fromDecoded, which owns the decoder's buffer; decode reports failure as an empty optional,
 * while load and measure throw.
 */
#include "display/Bitmap.h"
#include "display/Pixel.h"

#include <stb_image.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace display {

namespace {

constexpr int channels = 4;

/// Takes over what the decoder returned: red, green, blue and alpha bytes, or nothing.
std::optional<Bitmap> fromDecoded(stbi_uc* decoded, PixelSize size) {
    // The owner keeps the start of the buffer, since decoded itself moves on below. It frees the
    // buffer even if allocating the bitmap throws, and does nothing for null.
    const std::unique_ptr<stbi_uc, void (*)(void*)> owner(decoded, stbi_image_free);
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap(size.width, size.height);
    for (std::uint32_t& pixel : bitmap.pixels()) {
        pixel = premultiplied(decoded[0] << 16 | decoded[1] << 8 | decoded[2], decoded[3]);
        decoded += channels;
    }
    return bitmap;
}

std::runtime_error unreadable(const std::filesystem::path& file) {
    return std::runtime_error("the picture " + file.string() + " is missing or damaged");
}

} // namespace

std::optional<Bitmap> Bitmap::decode(platform::ByteView file) {
    // The decoder takes its length as an int, so a larger size must be refused before the cast.
    if (file.empty() || !std::in_range<int>(file.size()))
        return std::nullopt;
    PixelSize size;
    // Asking for four channels makes even a grey or opaque picture arrive as red, green, blue and
    // alpha.
    stbi_uc* decoded = stbi_load_from_memory(file.data(), static_cast<int>(file.size()),
                                             &size.width, &size.height, nullptr, channels);
    return fromDecoded(decoded, size);
}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    PixelSize size;
    stbi_uc* decoded = stbi_load(file.c_str(), &size.width, &size.height, nullptr, channels);
    std::optional<Bitmap> bitmap = fromDecoded(decoded, size);
    if (!bitmap)
        throw unreadable(file);
    return std::move(*bitmap);
}

PixelSize Bitmap::measure(const std::filesystem::path& file) {
    PixelSize size;
    if (!stbi_info(file.c_str(), &size.width, &size.height, nullptr))
        throw unreadable(file);
    return size;
}

} // namespace display
