/*
 * Takes pellets and preys from growing in to being swallowed. A full-grown pellet joins the batch
 * of its sector, and leaves it when it is eaten; then it shrinks until animatePellets drops it.
 * Preys grow and shrink in the same way but keep moving and belong to no batch. A batch's `count`
 * and its pellets' `food_batch` pointers must change together.
 */
#include "gaim/arena/Edibles.h"

#include "gaim/Backwards.h"

namespace gaim {
namespace {

constexpr double fadeInTicks = 150;
constexpr double swallowTicks = 41;

void growIn(Edible& edible, double ticks) {
    // The cap makes the comparison with 1 dependable, here and in animatePellets. A pellet with
    // `rsp` 2 needs 75 ticks instead of 150.
    edible.fr = std::min(1.0, edible.fr + ticks / fadeInTicks);
    edible.rad = edible.fr == 1 ? 1 : easeTwice(edible.fr, 0.66);
}

/// Shrinks it from `fullScale`. True once it is gone.
bool swallowFurther(Edible& edible, double fullScale, const FrameClock& clock) {
    edible.eaten_fr += clock.vfr / swallowTicks;
    // The cube keeps it large at first: halfway through, 0.875 of the scale is left.
    edible.rad = fullScale * (1 - cube(edible.eaten_fr));
    // If the eater no longer exists there is nothing to slide into, so it goes at once.
    return edible.eaten_fr >= 1 || edible.eaten_by.expired();
}

/// The batch that serves the sector; else a free one, or a new one, moved there.
FoodBatch& batchFor(Sector sector, std::deque<FoodBatch>& batches, double sector_size) {
    FoodBatch* spare = nullptr;
    for (FoodBatch& batch : backwards(batches)) {
        if (batch.used && batch.sector == sector)
            return batch;
        // Only remembered, since a batch already serving this sector may still turn up further on.
        if (!batch.used && !spare)
            spare = &batch;
    }
    // Growing a deque at its end leaves its elements in place, so pellets' pointers to other
    // batches stay valid.
    FoodBatch& batch = spare ? *spare : batches.emplace_back();
    batch.sector = sector;
    // Sector (3, 2) with a side of 480 spans 1440 to 1920 across and 960 to 1440 down.
    batch.xx = sector.sx * sector_size;
    batch.yy = sector.sy * sector_size;
    batch.xx2 = batch.xx + sector_size;
    batch.yy2 = batch.yy + sector_size;
    batch.used = true;
    // It may still hold the drawing of an earlier run.
    batch.regenerating = true;
    return batch;
}

void settle(Food& food, World& world, const ArenaRules& rules) {
    food.food_batch = &batchFor(food.sector, world.food_batches, rules.sector_size);
    ++food.food_batch->count;
}

void setOut(Edible& edible, Vec place, double size, int color) {
    edible.moveTo(place);
    edible.sz = size;
    edible.cv = color % paletteSize;
}

} // namespace

// The new pellet has no batch yet; animatePellets assigns one when it is full-grown.
Food& newFood(World& world, Vec place, double size, FadeIn fadeIn, int color,
              const ArenaRules& rules) {
    Food& food = *world.foods.add(std::make_shared<Food>());
    setOut(food, place, size, color);
    food.sector = Sector::at(place, rules.sector_size);
    food.rsp = fadeIn == FadeIn::Fast ? 2 : 1;
    return food;
}

Prey& newPrey(World& world, int id, Vec place, double size, int color, Heading heading,
              double speed) {
    Prey& prey = world.preys.add({});
    setOut(prey, place, size, color);
    // Copies just the heading part: `ang`, `wang` and `dir`.
    static_cast<Heading&>(prey) = heading;
    prey.id = id;
    prey.sp = speed;
    return prey;
}

// Does nothing for a pellet that is still growing, as it has no batch to leave.
void leaveBatch(Food& food) {
    if (!food.food_batch)
        return;
    food.food_batch->regenerating = true;
    --food.food_batch->count;
    food.food_batch = nullptr;
}

void swallow(Food& food, const std::shared_ptr<const Snake>& eater) {
    leaveBatch(food);
    food.slideInto(eater);
}

void animatePellets(World& world, const ArenaRules& rules, const FrameClock& clock) {
    removeFoodIf(world, [&](Food& food) {
        if (food.eaten)
            return swallowFurther(food, food.lrrad, clock);
        if (food.fr < 1) {
            growIn(food, food.rsp * clock.vfr);
            // Keeps the scale reached so far, so a pellet eaten while still growing shrinks from
            // there and does not jump to full size.
            food.lrrad = food.rad;
            if (food.fr == 1)
                settle(food, world, rules);
        }
        return false;
    });
}

void movePreys(World& world, const ArenaRules& rules, const FrameClock& clock) {
    world.preys.removeIf([&](Prey& prey) {
        prey.fxys.play(clock.vfrb);
        // Turned before it moves, so the step already follows the new heading. Eaten preys go on
        // moving too.
        prey.turn(rules.mamu2 * clock.vfr);
        prey.moveTo(prey.position() + direction(prey.ang) * distanceCovered(prey.sp, clock.vfr));
        if (!prey.eaten) {
            growIn(prey, clock.vfr);
            return false;
        }
        prey.fr = std::min(1.5, prey.fr + clock.vfr / fadeInTicks);
        return swallowFurther(prey, 1, clock);
    });
}

Vec drawnPlace(const Edible& edible, Vec place) {
    const auto eater = edible.eaten_by.lock();
    if (!eater)
        return place;
    // It heads for a spot ahead of the eater, which falls back into the mouth as it comes near.
    const double share = square(edible.eaten_fr);
    // Starts 43 units ahead of the head; halfway through, `share` is 0.25 and the spot is 27.75
    // ahead; at the end it is 0.
    const double ahead = (43 - 24 * share) * (1 - share);
    return lerp(place, eater->drawnHead() + direction(eater->drawnHeading()) * ahead, share);
}

} // namespace gaim
