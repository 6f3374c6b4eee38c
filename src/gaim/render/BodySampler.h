#pragma once

#include "gaim/arena/Snake.h"
#include "gaim/arena/View.h"
#include "gaim/render/VectorTables.h"

#include <span>
#include <vector>

namespace gaim {

/// One drawn disc of a body.
struct Segment {
    enum class Shown { No, WithoutShadow, WithShadow };

    Vec at;
    double ang; ///< The way toward the tail.
    Shown iiv;  ///< Whether it is in view, and so drawn.
};

/// Lays a smooth curve through a snake's body points and places segments evenly along it.
class BodySampler {
public:
    explicit BodySampler(const VectorTables& tables) : tables_(tables) {}

    /// The segments from the head to the tip of the tail; they hold until the next call.
    std::span<const Segment> sample(const Snake& snake, const Box& bodyBox);

private:
    void extendToward(Vec next, double share);
    void place(Vec at);

    const VectorTables& tables_;
    std::vector<Segment> segs; ///< Only ever grows, and serves every snake in turn.

    // The walk along one body
    Box box_;
    bool dense_ = false;
    double spacing_ = 0;
    Vec sample_;         ///< How far the curve has been followed.
    Vec tailward_;       ///< The way in which it runs there.
    double arc_ = 0;     ///< The way since the last segment.
    int shownSoFar_ = 0; ///< Segments in view, not counting the head.
};

} // namespace gaim
