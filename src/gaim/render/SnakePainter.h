#pragma once

#include "gaim/render/AntennaPainter.h"
#include "gaim/render/BodySampler.h"
#include "gaim/render/Layers.h"

namespace gaim {

/// Draws one snake after another into the frame's batches.
class SnakePainter {
public:
    SnakePainter(Layers& layers, Stamps& stamps, platform::Random& random)
        : layers_(layers), stamps_(stamps), antennae_(stamps, tables_, random) {}

    /// Also eases what only drawing changes: the spacing of the segments, and the antenna.
    void draw(Snake& snake, const View& view, std::optional<double> breeze);

private:
    struct Body;

    void drawSegments(const Body& body);
    void drawShadow(const Body& body, int j, double share);
    void drawBoostGlow(const Body& body);
    void drawDeathFlash(const Body& body);
    void drawBigEye(const Body& body);
    void drawTwoEyes(const Body& body);
    void drawAccessory(const Body& body);

    Layers& layers_;
    Stamps& stamps_;
    VectorTables tables_;
    BodySampler sampler_{tables_};
    AntennaPainter antennae_;
};

} // namespace gaim
