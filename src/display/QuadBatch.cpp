#include "display/QuadBatch.h"

#include "display/Quads.h"
#include "display/RenderState.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace display {

namespace {

/// Takes the unit square to where the stamp lies.
Matrix placeOf(const Image& stamp) {
    const double width = stamp.texture.width() * stamp.scaleX;
    const double height = stamp.texture.height() * stamp.scaleY;
    const double pivotX = stamp.pivotX * stamp.scaleX;
    const double pivotY = stamp.pivotY * stamp.scaleY;
    if (stamp.rotation == 0)
        return {width, 0, 0, height, stamp.x - pivotX, stamp.y - pivotY};

    // Vertices are floats, and a float's sine costs half as much.
    const double cos = std::cos(static_cast<float>(stamp.rotation));
    const double sin = std::sin(static_cast<float>(stamp.rotation));
    return {cos * width,
            sin * width,
            -sin * height,
            cos * height,
            stamp.x - cos * pivotX + sin * pivotY,
            stamp.y - sin * pivotX - cos * pivotY};
}

/// One comparison serves all terms: not-a-number in any of them spoils the sum.
bool isSane(const Matrix& m) {
    using std::abs;
    return abs(m.a) + abs(m.b) + abs(m.c) + abs(m.d) + abs(m.tx) + abs(m.ty) < farthestDrawn;
}

} // namespace

void QuadBatch::add(const Image& stamp) {
    if (!stamp.visible || !(stamp.alpha > 0) || !stamp.texture)
        return;
    const Matrix place = placeOf(stamp);
    if (!isSane(place))
        return;

    if (runs_.empty() || runs_.back().blend != stamp.blend ||
        !runs_.back().texture.sharesGpuTexture(stamp.texture)) [[unlikely]]
        runs_.push_back({stamp.texture, stamp.blend, quads_.size()});

    const int opacity = platform::toInt(std::min(stamp.alpha, 1.0) * 255 + 0.5);
    quads_.push_back(quadOf(stamp.texture, place, vertexColor(stamp.color, opacity)));
}

void QuadBatch::reset() {
    quads_.clear();
    runs_.clear();
}

void QuadBatch::drawContent(const RenderState& state) const {
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        const std::size_t end = i + 1 < runs_.size() ? runs_[i + 1].firstQuad : quads_.size();
        state.draw(run.texture, run.blend, quads().subspan(run.firstQuad, end - run.firstQuad));
    }
}

void QuadBatch::encloseContent(const Enclosure& enclosure) const {
    for (const platform::Quad& quad : quads_)
        for (const platform::Vertex& vertex : quad)
            enclosure.add(Point{vertex.x, vertex.y});
}

} // namespace display
