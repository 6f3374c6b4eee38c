#include "gaim/render/BodySampler.h"

#include "gaim/Backwards.h"

namespace gaim {
namespace {

// A game server can put two body points any distance apart; no real body comes near this.
constexpr std::size_t mostSegments = 16384;

Vec quadraticCurve(Vec start, Vec control, Vec end, double t) {
    return lerp(lerp(start, control, t), lerp(control, end, t), t);
}

} // namespace

std::span<const Segment> BodySampler::sample(const Snake& snake, const Box& bodyBox) {
    const Vec head = snake.drawnHead();
    box_ = bodyBox;
    dense_ = snake.look.drez;
    spacing_ = dense_ ? snake.sep * 0.333 : snake.sep;
    sample_ = head;
    tailward_ = {};
    arc_ = 0;
    shownSoFar_ = 0;

    segs.clear();
    segs.push_back({.at = head,
                    .ang = snake.drawnHeading() + pi,
                    .iiv = box_.contains(head) ? Segment::Shown::WithShadow : Segment::Shown::No});

    // The samples slide along the curve with the crawl, so the body does not shiver as it moves.
    const int samplesPerPoint = dense_ ? 8 : 4;
    const double km = 1.0 / samplesPerPoint; // The step along one point's stretch of the curve.
    const double crawl = (snake.chl + snake.fchls.offset()) / km;
    const double stepsCrawled = std::floor(crawl) + 1; // The one under way included.
    const double firstStep = km * (stepsCrawled - crawl);
    double remaining = snake.cfl + 1 - km * stepsCrawled; // In points.

    // Each stretch runs between the midpoints on either side of a point, and bends toward it.
    Vec start = head;
    Vec control = head;
    for (const SnakePoint& point : backwards(snake.pts)) {
        const Vec end = lerp(control, point.drawn(), 0.5);
        for (int i = 0; i < samplesPerPoint && remaining > -km; ++i) {
            extendToward(quadraticCurve(start, control, end, firstStep + i * km),
                         remaining < 0 ? 1 + remaining / km : 1);
            if (remaining < 1)
                remaining -= km;
        }
        if (remaining >= 1)
            remaining -= 1;
        start = end;
        control = point.drawn();
    }
    place(sample_);
    return segs;
}

// Inline, for a call would pass each of some 20,000 samples a frame through memory.
inline void BodySampler::extendToward(Vec next, double share) {
    // From the whole way: the tail's last piece can be too short for the table to tell its angle.
    tailward_ = next - sample_;
    const Vec piece = tailward_ * share;
    const double pieceLength = tables_.lengthOf(piece);
    double along = spacing_ - arc_;
    for (; along <= pieceLength && segs.size() < mostSegments; along += spacing_)
        place(sample_ + piece * (along / pieceLength));
    arc_ = pieceLength - (along - spacing_);
    sample_ += piece;
}

void BodySampler::place(Vec at) {
    if (!box_.contains(at)) {
        segs.push_back({.at = at, .ang = 0, .iiv = Segment::Shown::No});
        return;
    }
    // A dense body keeps as many shadows as a plain one.
    const bool shadowed = !dense_ || shownSoFar_ % 3 == 0;
    ++shownSoFar_;
    segs.push_back({.at = at,
                    .ang = tables_.angleOf(tailward_),
                    .iiv = shadowed ? Segment::Shown::WithShadow : Segment::Shown::WithoutShadow});
}

} // namespace gaim
