/*
 * Applies the server's messages about pellets and prey to the two lists in the world. A pellet is
 * found again by its place, a prey by its id, and a lookup that finds nothing ends the handler.
 * What has been eaten is handed to its eater where there is one to take it, and otherwise leaves
 * the list at once.
 */
#include "gaim/Main.h"
#include "gaim/arena/Edibles.h"
#include "gaim/net/ApplyMessage.h"

namespace gaim {
namespace {

Food& addPellet(Main& main, const protocol::Pellet& pellet, FadeIn fadeIn) {
    return newFood(main.world, toVec(pellet.position), pellet.size, fadeIn, pellet.color,
                   main.rules);
}

// The index holds only until the list changes, so callers use it straight away.
std::optional<int> findPrey(const World& world, int id) {
    return world.preys.findLast([id](const Prey& prey) { return prey.id == id; });
}

} // namespace

void applyMessage(Main& main, const protocol::SectorFood& message) {
    std::optional<Sector> sector;
    for (const protocol::Pellet& pellet : message.pellets) {
        Food& food = addPellet(main, pellet, FadeIn::Fast);
        // Every pellet takes the sector of the first, wherever it lies itself. If the first is in
        // (3, 4), a later clearing of (3, 4) removes them all together.
        sector = food.sector = sector.value_or(food.sector);
    }
}

void applyMessage(Main& main, const protocol::SectorClear& message) {
    const Sector sector{message.sx, message.sy};
    removeFoodIf(main.world, [sector](const Food& food) { return food.sector == sector; });
}

void applyMessage(Main& main, const protocol::FoodAdd& message) {
    addPellet(main, message.pellet, message.fast ? FadeIn::Fast : FadeIn::Slow);
}

void applyMessage(Main& main, const protocol::FoodEaten& message) {
    auto& foods = main.world.foods;
    const Vec place = toVec(message.position);
    const auto index =
        foods.findLast([place](const auto& food) { return food->position() == place; });
    if (!index)
        return;
    if (message.eaterId)
        return swallow(*foods[*index], main.world.find(*message.eaterId));
    // The pellet points into a batch, so it leaves that while the list still holds it.
    leaveBatch(*foods[*index]);
    foods.removeAt(*index);
}

void applyMessage(Main& main, const protocol::PreyAdd& message) {
    newPrey(main.world, message.id, toVec(message.position), message.size, message.color,
            {.ang = message.ang, .wang = message.wang, .dir = toTurn(message.dir)}, message.sp);
}

void applyMessage(Main& main, const protocol::PreyMove& message) {
    const auto index = findPrey(main.world, message.id);
    if (!index)
        return;
    Prey& prey = main.world.preys[*index];
    // The lead is reckoned with the old speed, before the course brings a new one, but is laid
    // along the new heading.
    const double lead = main.connection.lag.catchUp(prey.sp, main.clock);
    takeHeading(prey, message.course);
    prey.sp = message.course.sp.value_or(prey.sp);

    const Vec place = toVec(message.position) + unitVector(prey.ang) * lead;
    // The jump has to be taken before the move, after which it would be zero. From (100, 50) to
    // (104, 50) it is (4, 0).
    prey.fxys.absorb(place - prey.position());
    prey.moveTo(place);
}

void applyMessage(Main& main, const protocol::PreyEaten& message) {
    const auto index = findPrey(main.world, message.id);
    if (!index)
        return;
    if (const auto eater = main.world.find(message.eaterId))
        main.world.preys[*index].slideInto(eater);
    else
        main.world.preys.removeAt(*index);
}

void applyMessage(Main& main, const protocol::PreyRemove& message) {
    if (const auto index = findPrey(main.world, message.id))
        main.world.preys.removeAt(*index);
}

} // namespace gaim
