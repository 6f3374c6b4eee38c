#pragma once

#include "gaim/arena/View.h"
#include "gaim/arena/World.h"
#include "gaim/render/Layers.h"
#include "gaim/render/Stamps.h"

#include <unordered_map>

namespace gaim {

/// Draws pellets and prey. A settled pellet is drawn once, into its sector's batch; only those that
/// are growing in or being swallowed are drawn anew in every frame.
class FoodPainter {
public:
    FoodPainter(Layers& layers, Stamps& stamps) : layers_(layers), stamps_(stamps) {}

    /// Also frees the batches that have lost their last pellet.
    void draw(World& world, const Box& pelletBox);

private:
    display::QuadBatch& quadsOf(const FoodBatch& batch);
    void drawPellet(Food& food, const Box& pelletBox);
    void drawPrey(const Prey& prey, const Box& pelletBox);

    Layers& layers_;
    Stamps& stamps_;
    std::unordered_map<const FoodBatch*, display::QuadBatch*> quads_;
};

} // namespace gaim
