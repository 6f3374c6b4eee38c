#pragma once

#include "display/DisplayObject.h"
#include "display/Texture.h"
#include "platform/Gpu.h"

namespace display {

using platform::BlendMode;

/// A texture on a quad: a child of a sprite, or a stamp that batches copy. A copy has no parent.
class Image final : public DisplayObject {
public:
    Image() = default;
    explicit Image(Texture picture);

    Texture texture;
    Color color = white; ///< Multiplied into the texture.
    BlendMode blend = BlendMode::Normal;

    /// Puts the pivot at those shares of the texture's size: (0.5, 0.5) is the centre.
    void alignPivot(double shareX, double shareY);

    /// Scales it so that, unturned, it has that size.
    void setSize(double newWidth, double newHeight);

private:
    void drawContent(const RenderState& state) const override;
    void encloseContent(const Enclosure& enclosure) const override;
};

} // namespace display
