/*
 * Keeps a lasting quad batch for each food batch's settled pellets, and one shared batch, emptied
 * every frame, for whatever moves. A food batch marked `regenerating` is wiped and has its pellets
 * stamped again within the same draw. The last loop then clears the mark and hides the batches
 * that are empty or out of view.
 */
#include "gaim/render/FoodPainter.h"

#include "gaim/Backwards.h"
#include "gaim/arena/Edibles.h"

namespace gaim {
namespace {

bool overlaps(const FoodBatch& batch, const Box& box) {
    return batch.xx2 >= box.left && batch.yy2 >= box.top && batch.xx <= box.right &&
           batch.yy <= box.bottom;
}

} // namespace

void FoodPainter::draw(World& world, const Box& pelletBox) {
    layers_.moving_food_batch.reset();
    for (const FoodBatch& batch : world.food_batches)
        if (batch.regenerating)
            quadsOf(batch).reset();

    for (const auto& food : backwards(world.foods))
        drawPellet(*food, pelletBox);
    for (const Prey& prey : backwards(world.preys))
        drawPrey(prey, pelletBox);

    for (FoodBatch& batch : world.food_batches) {
        // The mark may go only now, for drawPellet reads it to tell that a pellet already stamped
        // needs stamping again.
        batch.regenerating = false;
        batch.used = batch.count > 0;
        display::QuadBatch& quads = quadsOf(batch);
        quads.moveTo(batch.xx, batch.yy);
        quads.visible = batch.used && overlaps(batch, pelletBox);
    }
}

// The address of the food batch is the key, so a batch must not move in memory while it is in use.
// The first request for it adds its quads to the food layer.
display::QuadBatch& FoodPainter::quadsOf(const FoodBatch& batch) {
    display::QuadBatch*& quads = quads_[&batch];
    if (!quads)
        quads = &layers_.food_layer.add<display::QuadBatch>();
    return *quads;
}

void FoodPainter::drawPellet(Food& food, const Box& pelletBox) {
    display::Image& image = stamps_.per_color_imgs[food.cv].pellet;
    const double scale = 1.35 * (food.sz / 16 + 0.2);
    if (const FoodBatch* batch = food.food_batch) {
        // Places are relative to the batch's corner, which draw() makes good with moveTo. The view
        // is not tested here, because the stamp outlasts this frame and may scroll into view
        // later.
        if (!food.stamped || batch->regenerating)
            stamp(quadsOf(*batch), image,
                  {.at = food.position() - Vec{batch->xx, batch->yy}, .scale = scale});
        food.stamped = true;
    } else if (const Vec at = drawnPlace(food, food.position()); pelletBox.contains(at)) {
        stamp(layers_.moving_food_batch, image,
              {.at = at, .scale = scale * food.rad, .alpha = food.fr});
    }
}

void FoodPainter::drawPrey(const Prey& prey, const Box& pelletBox) {
    const Vec at = drawnPlace(prey, prey.position() + prey.fxys.offset());
    if (pelletBox.contains(at))
        stamp(layers_.moving_food_batch, stamps_.per_color_imgs[prey.cv].prey,
              {.at = at, .scale = prey.rad, .alpha = prey.fr});
}

} // namespace gaim
