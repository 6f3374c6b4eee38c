#pragma once

#include "gaim/arena/Finger.h"
#include "gaim/render/FoodPainter.h"
#include "gaim/render/Glyphs.h"
#include "gaim/render/SnakePainter.h"

namespace gaim {

/// Refills the arena's batches, once a frame. It allocates only while they grow.
class WorldRenderer {
public:
    WorldRenderer(Layers& layers, const Textures& textures, Glyphs& glyphs,
                  platform::Random& random);

    /// Moves and scales the arena's layers to what the camera sees.
    void applyView(const View& view);

    /// Draws the markers in the colour of the player's snake. Without a live one they are dropped.
    void drawArrows(LiveList<Finger>& fingers, const Snake* player, double twang);

    void drawFood(World& world, const View& view) { food_.draw(world, view.pelletBox); }

    /// Names beneath bodies, and the newest snake on top. Tells each snake whether it is in view.
    void drawSnakes(World& world, const View& view, bool withNames, std::optional<double> breeze);

    /// Over the snakes, so after drawSnakes().
    void drawBorder(const View& view, const ArenaRules& rules);

private:
    void drawArrow(Finger& finger, double twang);
    void drawName(const Snake& snake, const Box& bodyBox);

    Layers& layers_;
    Glyphs& glyphs_;
    Stamps stamps_;
    FoodPainter food_;
    SnakePainter snakes_;
};

} // namespace gaim
