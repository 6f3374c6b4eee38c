/*
 * Turns the state of the world into stamps in the arena's batches. applyView() places the layers,
 * so the rest can work in world coordinates. drawSnakes() empties the snake batches and then fills
 * them, and drawBorder() adds to one of these, so calling it first would lose the border. The
 * arrows have batches of their own.
 */
#include "gaim/render/WorldRenderer.h"

#include "gaim/Backwards.h"

namespace gaim {
namespace {

// Looks from the last point back and stops at the first one inside. A snake without points is not
// in view.
bool inView(const Snake& snake, const Box& bodyBox) {
    return std::any_of(snake.pts.rbegin(), snake.pts.rend(),
                       [&](const SnakePoint& point) { return bodyBox.contains(point.drawn()); });
}

} // namespace

WorldRenderer::WorldRenderer(Layers& layers, const Textures& textures, Glyphs& glyphs,
                             platform::Random& random)
    : layers_(layers), glyphs_(glyphs), stamps_(textures), food_(layers, stamps_),
      snakes_(layers, stamps_, random) {}

void WorldRenderer::applyView(const View& view) {
    layers_.gameholder_layer.setScale(view.gsc);
    layers_.game_layer.moveTo(-view.view_xx, -view.view_yy);
}

void WorldRenderer::drawArrows(LiveList<Finger>& fingers, const Snake* player, double twang) {
    // Emptied before the early return, or the arrows of the last frame would stay on screen after
    // a death.
    layers_.arrow_batch.reset();
    layers_.arrow_add_batch.reset();
    if (!player || player->dead) {
        fingers.clear();
        return;
    }
    stamps_.arrow_ii.color = stamps_.arrow_add_ii.color = player->look.arrow_color;
    for (Finger& finger : backwards(fingers))
        drawArrow(finger, twang);
}

void WorldRenderer::drawArrow(Finger& finger, double twang) {
    // It glides after small moves, which hides the finger's jitter, and darts after large ones.
    const bool near = taxicabLength(finger.tip - finger.drawn) < 40;
    // A gap of 10 closes by 2, one of 100 by 60.
    finger.drawn = lerp(finger.drawn, finger.tip, near ? 0.2 : 0.6);

    Pose pose{.at = finger.drawn + finger.flight * (260 * std::pow(finger.dead_fr, 2.5)),
              .scale = 0.5 + 0.25 * finger.accel_a,
              .alpha = finger.a,
              .rotation = finger.dead ? twang : angleOf(finger.drawn)};
    stamp(layers_.arrow_batch, stamps_.arrow_ii, pose);
    if (finger.accel_a > 0) {
        // The plain arrow is already stamped, so its pose can be reused for the glow, whose alpha
        // swings between 0 and accel_a times the arrow's own.
        pose.alpha *= finger.accel_a * (0.5 + 0.5 * std::cos(finger.accel_fr));
        stamp(layers_.arrow_add_batch, stamps_.arrow_add_ii, pose);
    }
}

void WorldRenderer::drawSnakes(World& world, const View& view, bool withNames,
                               std::optional<double> breeze) {
    layers_.snake_batch.reset();
    layers_.snake_add_batch.reset();
    layers_.accessories_batch.reset();
    for (const auto& snake : backwards(world.snakes)) {
        // The snakes are gone through twice: in a single pass, a later snake's name would cover an
        // earlier snake's body.
        snake->iiv = inView(*snake, view.bodyBox);
        if (withNames && snake->na > 0)
            drawName(*snake, view.bodyBox);
    }
    for (const auto& snake : backwards(world.snakes))
        if (snake->iiv)
            snakes_.draw(*snake, view, breeze);
}

void WorldRenderer::drawName(const Snake& snake, const Box& bodyBox) {
    constexpr double halfLongestName = 100;
    const Vec anchor = snake.drawnHead() + Vec{0, 30 + 13 * snake.sc};
    Box box = bodyBox;
    // The name is centred on the anchor, so one anchored up to 100 outside the box can still reach
    // into it.
    box.left -= halfLongestName;
    box.right += halfLongestName;
    if (box.contains(anchor))
        glyphs_.drawText(snake.nick, layers_.snake_batch, anchor,
                         {.size = 16,
                          .color = snake.cs,
                          .alpha = 0.8 * snake.na * (1 - snake.dead_amt),
                          .align = Align::Centre});
}

/// Only the stretch nearest to the view is drawn, as overlapping strips that point outward.
void WorldRenderer::drawBorder(const View& view, const ArenaRules& rules) {
    constexpr double sightRange = 4000;
    constexpr int halfStretch = 2000;
    constexpr int stripPitch = 100;

    const Vec fromCentre = view.centre() - rules.centre();
    const double view_dist = length(fromCentre);
    if (std::abs(rules.gameRadius - view_dist) >= sightRange)
        return;
    const double view_ang = angleOf(fromCentre);
    for (int arc = -halfStretch; arc <= halfStretch; arc += stripPitch) {
        // An arc length divided by the radius is an angle in radians. The loop stamps 41 strips.
        const double angle = view_ang + arc / rules.gameRadius;
        stamp(layers_.snake_batch, stamps_.border_ii,
              {.at = rules.centre() + unitVector(angle) * rules.gameRadius98,
               .scale = 20,
               .rotation = angle});
    }
}

} // namespace gaim
