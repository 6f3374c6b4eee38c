/*
 * Stores pixels premultiplied, as Canvas draws them, while pixel and setPixel convert to and from
 * plain colours.
 */
#include "display/Bitmap.h"

#include "display/Canvas.h"
#include "display/Pixel.h"

#include <algorithm>

namespace display {

// Negative sizes become 0, and the width is widened before multiplying so that a large area does
// not overflow int.
Bitmap::Bitmap(int width, int height, Argb fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, premultiplied(fill, fill >> 24)) {}

Bitmap::Argb Bitmap::pixel(int x, int y) const {
    return contains(x, y) ? unpremultiplied(pixels_[y * width_ + x]) : 0;
}

void Bitmap::setPixel(int x, int y, Argb color) {
    if (contains(x, y))
        pixels_[y * width_ + x] = premultiplied(color, color >> 24);
}

void Bitmap::draw(const Bitmap& source, int x, int y) {
    Canvas(*this).translate(x, y).drawBitmap(source);
}

// A pixel whose stored alpha is 0 has lost its colour, so raising its alpha cannot bring that
// back.
void Bitmap::copyAlpha(const Bitmap& source) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            setPixel(x, y, (source.pixel(x, y) & 0xFF000000) | (pixel(x, y) & 0xFFFFFF));
}

} // namespace display
