#include "gaim/arena/Collision.h"

#include <utility>

namespace gaim {
namespace {

/// A body point further from the tip than this many times the two radii cannot matter.
constexpr double nearFactor = 3.666;
/// A tip may graze a body point by this much of the body's radius before it counts as a hit.
constexpr double touchFactor = 0.975;

double cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether c and d do not lie on the same side of the line through a and b.
bool straddles(Vec a, Vec b, Vec c, Vec d) {
    return cross(b - a, c - a) * cross(b - a, d - a) <= 0;
}

bool spansOverlap(double a, double b, double c, double d) {
    return std::max(a, b) >= std::min(c, d) && std::max(c, d) >= std::min(a, b);
}

/// The way that a head's tip took in this frame.
struct Sweep {
    Vec from;
    Vec tip;
    Vec forward;
    double radius;
};

/// The other snake is a line from its tip through its head and its live points.
bool hits(const Sweep& sweep, const Snake& other) {
    const double radius = other.lsz / 2;
    const double near = nearFactor * (sweep.radius + radius);
    // Reaching on by the other's radius makes its surface count, and not its spine.
    const Vec reach = sweep.tip + sweep.forward * radius;

    Vec previous{other.ltipx, other.ltipy};
    const auto hitsStretchTo = [&](Vec vertex) {
        const Vec start = std::exchange(previous, vertex);
        return axisLength(vertex - sweep.tip) < near &&
               (segmentsCross(sweep.from, reach, start, vertex) ||
                length(vertex - sweep.tip) < touchFactor * radius);
    };

    if (hitsStretchTo(other.head()))
        return true;
    const auto points = other.livePoints();
    return std::any_of(points.rbegin(), points.rend(),
                       [&](const SnakePoint& point) { return hitsStretchTo(point.position()); });
}

} // namespace

bool segmentsCross(Vec a, Vec b, Vec c, Vec d) {
    // The spans keep rounding from joining two segments that lie apart on nearly the same line.
    return cross(b - a, d - c) != 0 && straddles(a, b, c, d) && straddles(c, d, a, b) &&
           spansOverlap(a.x, b.x, c.x, d.x) && spansOverlap(a.y, b.y, c.y, d.y);
}

bool sweepHead(Snake& snake, const World& world) {
    const Vec forward = direction(snake.ang);
    const double radius = snake.lsz / 2;
    const Sweep sweep{.from = {snake.ltipx, snake.ltipy},
                      .tip = snake.head() + forward * radius,
                      .forward = forward,
                      .radius = radius};
    snake.ltipx = sweep.tip.x;
    snake.ltipy = sweep.tip.y;

    return std::ranges::any_of(world.snakes, [&](const auto& other) {
        return other.get() != &snake && !other->dead && hits(sweep, *other);
    });
}

} // namespace gaim
