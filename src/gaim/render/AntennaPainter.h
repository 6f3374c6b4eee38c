#pragma once

#include "gaim/arena/Snake.h"
#include "gaim/arena/View.h"
#include "gaim/render/Stamps.h"
#include "gaim/render/VectorTables.h"
#include "platform/Random.h"

#include <optional>

namespace gaim {

/// Swings and draws antennae. The chain takes one step for each drawn frame.
class AntennaPainter {
public:
    AntennaPainter(Stamps& stamps, const VectorTables& tables, platform::Random& random)
        : stamps_(stamps), tables_(tables), random_(random) {}

    /// `breeze`, a tick count, makes the antenna of a snake that lies still stream behind it.
    void draw(Snake& snake, display::QuadBatch& batch, const Box& antennaBox, double alpha,
              std::optional<double> breeze);

private:
    void swing(Antenna& antenna, double linkLength);
    void drawLinks(const Antenna& antenna, display::QuadBatch& batch, double sc, double alpha);
    void drawBulb(Antenna& antenna, display::QuadBatch& batch, double sc, double alpha);

    Stamps& stamps_;
    const VectorTables& tables_;
    platform::Random& random_;
};

} // namespace gaim
