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
    piece_ = {};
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
    const double firstStep = km * (1 - (crawl - std::floor(crawl)));
    double remaining = snake.cfl + 1 - km * std::ceil(crawl); // In points.

    // Each stretch runs between the midpoints on either side of a point, and bends toward it.
    Vec start = head;
    Vec control = head;
    for (const SnakePoint& point : backwards(snake.pts)) {
        const Vec end = lerp(control, point.drawn(), 0.5);
        for (int i = 0; i < samplesPerPoint && remaining > -km; ++i) {
            const Vec next = quadraticCurve(start, control, end, firstStep + i * km);
            extendTo(remaining < 0 ? lerp(sample_, next, 1 + remaining / km) : next);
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

void BodySampler::extendTo(Vec next) {
    piece_ = next - sample_;
    const double pieceLength = tables_.lengthOf(piece_);
    double along = spacing_ - arc_;
    for (; along <= pieceLength && segs.size() < mostSegments; along += spacing_)
        place(sample_ + piece_ * (along / pieceLength));
    arc_ = pieceLength - (along - spacing_);
    sample_ = next;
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
                    .ang = tables_.angleOf(piece_),
                    .iiv = shadowed ? Segment::Shown::WithShadow : Segment::Shown::WithoutShadow});
}

} // namespace gaim
