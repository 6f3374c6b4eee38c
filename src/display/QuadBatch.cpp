/*
 * Copies images into quads that are already scaled, turned and placed, so later changes to an
 * image do not reach the batch. Beside the quads it keeps runs, which mark where the texture or
 * blend mode changes, and drawing turns each run into one call. To keep adding quick, corners are
 * worked out four at a time, and a table stands in for sine and cosine.
 */
#include "display/QuadBatch.h"

#include "display/Quads.h"
#include "display/RenderState.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace display {

namespace {

struct Corners {
    PerCorner x, y;
};

struct Direction {
    float cos, sin;
};

constexpr int stepsPerTurn = 1024;
constexpr double stepAngle = 2 * std::numbers::pi / stepsPerTurn;

const auto stepDirections = [] {
    std::array<Direction, stepsPerTurn> directions{};
    for (int step = 0; step < stepsPerTurn; ++step)
        directions[step] = {static_cast<float>(std::cos(step * stepAngle)),
                            static_cast<float>(std::sin(step * stepAngle))};
    return directions;
}();

/// A step of the table, and along its tangent for the rest: right to 2e-5 for a million turns.
/// The library's sine and cosine would cost as much as all the rest of a quad.
Direction directionOf(double radians) {
    const int step = platform::toInt(radians * (1 / stepAngle));
    const auto rest = static_cast<float>(radians - step * stepAngle);
    // The mask wraps whole turns, negative ones too: step -1 becomes 1023. It needs a power of
    // two.
    const auto [cos, sin] = stepDirections[step & (stepsPerTurn - 1)];
    return {cos - sin * rest, sin + cos * rest};
}

Corners cornersOf(const Image& stamp) {
    // The pivot becomes the origin: a width of 100 with pivot 50 and scale 2 spans -100 to 100.
    const auto left = static_cast<float>(-stamp.pivotX * stamp.scaleX);
    const auto top = static_cast<float>(-stamp.pivotY * stamp.scaleY);
    const auto right = static_cast<float>((stamp.texture.width() - stamp.pivotX) * stamp.scaleX);
    const auto bottom = static_cast<float>((stamp.texture.height() - stamp.pivotY) * stamp.scaleY);
    const PerCorner across{left, right, left, right};
    const PerCorner down{top, top, bottom, bottom};

    const auto [cos, sin] = directionOf(stamp.rotation);
    return {static_cast<float>(stamp.x) + (cos * across - sin * down),
            static_cast<float>(stamp.y) + (sin * across + cos * down)};
}

/// Two opposite corners bound a rectangle, and not-a-number in either spoils the sum.
bool isSane(const Corners& corners) {
    const PerCorner squares = corners.x * corners.x + corners.y * corners.y;
    return squares[0] + squares[3] < static_cast<float>(farthestDrawn * farthestDrawn);
}

} // namespace

void QuadBatch::add(const Image& stamp) {
    // Written so that an alpha that is not a number is left out too.
    if (!stamp.visible || !(stamp.alpha > 0) || !stamp.texture)
        return;
    const Corners corners = cornersOf(stamp);
    if (!isSane(corners))
        return;

    // Just the last run is looked at: textures A, B, A make three runs, which keeps the drawing
    // order. The run must begin before the quad is added, as it records the count so far.
    if (runs_.empty() || runs_.back().blend != stamp.blend ||
        !runs_.back().texture.sharesGpuTexture(stamp.texture)) [[unlikely]]
        beginRun(stamp);

    // A batch has no state for each image, so the alpha goes into the vertices: 0.5 becomes 128.
    const int opacity = platform::toInt(std::min(stamp.alpha, 1.0) * 255 + 0.5);
    quads_.push_back(
        quadOf(stamp.texture, corners.x, corners.y, vertexColor(stamp.color, opacity)));
}

// Kept out of `add`, which it would crowd out of the registers.
[[gnu::noinline]] void QuadBatch::beginRun(const Image& stamp) {
    runs_.push_back({stamp.texture, stamp.blend, quads_.size()});
}

void QuadBatch::reset() {
    quads_.clear();
    runs_.clear();
}

void QuadBatch::drawContent(const RenderState& state) const {
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        // Runs that begin at 0 and 5 among 8 quads hold 5 and 3.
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
