/*
 * Draws a texture as one quad in the image's own coordinates, from (0, 0) to the texture's size,
 * and reports that same rectangle as its bounds.
 */
#include "display/Image.h"

#include "display/Quads.h"
#include "display/RenderState.h"

#include <utility>

namespace display {

Image::Image(Texture picture) : texture(std::move(picture)) {}

void Image::alignPivot(double shareX, double shareY) {
    pivotX = shareX * texture.width();
    pivotY = shareY * texture.height();
}

void Image::setSize(double newWidth, double newHeight) {
    if (!texture)
        return;
    scaleX = newWidth / texture.width();
    scaleY = newHeight / texture.height();
}

void Image::drawContent(const RenderState& state) const {
    if (!texture)
        return;
    const auto right = static_cast<float>(texture.width());
    const auto bottom = static_cast<float>(texture.height());
    // Top left, top right, bottom left, bottom right. The vertices stay opaque, since the state
    // brings the alpha to the draw call.
    const platform::Quad quad = quadOf(texture, PerCorner{0, right, 0, right},
                                       PerCorner{0, 0, bottom, bottom}, vertexColor(color, 255));
    state.draw(texture, blend, {&quad, 1});
}

void Image::encloseContent(const Enclosure& enclosure) const {
    enclosure.add(Rect{0, 0, texture.width(), texture.height()});
}

} // namespace display
