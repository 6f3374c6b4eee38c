#include "display/RectanglePacker.h"

#include <stb_rect_pack.h>

namespace display {

namespace {

// Smoothing reaches up to a texel and a half past an edge, so this serves down to a quarter size.
constexpr int widestGap = 6;

} // namespace

RectanglePacker::RectanglePacker(int width, int height, int gap)
    : width_(width), height_(height), gap_(gap) {}

void RectanglePacker::insert(int width, int height, int id) {
    inserted_.push_back({id, {0, 0, width, height}});
}

std::vector<RectanglePacker::Placed> RectanglePacker::pack() const {
    for (int gap = widestGap; gap > gap_; --gap)
        if (auto placed = packWithGap(gap); placed.size() == inserted_.size())
            return placed;
    return packWithGap(gap_);
}

std::vector<RectanglePacker::Placed> RectanglePacker::packWithGap(int gap) const {
    // Each brings its gap along, to the right and below, where it may hang over the sheet's edge.
    std::vector<stbrp_rect> boxes(inserted_.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i].w = inserted_[i].rect.width + gap;
        boxes[i].h = inserted_[i].rect.height + gap;
    }

    stbrp_context context;
    std::vector<stbrp_node> nodes(width_ + gap);
    stbrp_init_target(&context, width_ + gap, height_ + gap, nodes.data(), width_ + gap);
    stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));

    std::vector<Placed> placed;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (const stbrp_rect& box = boxes[i]; box.was_packed)
            placed.push_back({inserted_[i].id, {box.x, box.y, box.w - gap, box.h - gap}});
    return placed;
}

} // namespace display
