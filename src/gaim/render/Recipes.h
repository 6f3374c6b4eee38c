#pragma once

#include "display/Bitmap.h"
#include "display/Font.h"

#include <string_view>

/// The bitmaps that the game draws for itself at start-up.
namespace gaim::recipes {

using display::Bitmap;
using display::Color;

/// A disc at the centre of a clear square.
Bitmap disc(int side, double radius, Color color);

/// `picture` with its corner at (offset, offset) of a clear bitmap, cut at the edges.
Bitmap framed(const Bitmap& picture, int width, int height, int offset = 0);

/// `picture` at three quarters of its size, above a caption.
Bitmap captioned(const Bitmap& picture, std::string_view caption, const display::Font& font);

/// One opaque dark violet, to be stretched behind a screen.
Bitmap plainBackdrop();

Bitmap borderStrip();
Bitmap steeringArrow();
Bitmap alertBadge();
Bitmap spinner();

constexpr int minimapSide = 94;
constexpr double minimapRadius = 37;
Bitmap minimap();

/// The green ball of a one-eyed snake.
Bitmap bigEye();
Bitmap bigPupil();

/// A soft black ring, a little below the bitmap's centre so that shadows fall downward.
Bitmap shadowRing();

Bitmap antennaLink();

} // namespace gaim::recipes
