#pragma once

#include "display/Font.h"
#include "display/Geometry.h"
#include "platform/Clock.h"

namespace display {

/// What the parts of the overlay know of their stage.
struct Surface {
    PixelSize size;
    const Font& font;
    const platform::Clock& clock;
};

} // namespace display
