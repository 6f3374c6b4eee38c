/*
 * Looks at a running game from outside, once a frame. It first checks what must hold for the
 * snakes, the pellets and the lists that refer to them, then compares the world with notes kept
 * from the frame before to count births, deaths, culls and changes of rank. With no player in the
 * world the notes are dropped, so nothing is carried into the next run. A failed assertion leaves
 * only the function it is in, so the caller has to ask whether the test has failed.
 */
#include "gaim/arena/RunWatch.h"

#include <gtest/gtest.h>

namespace gaim {
namespace {

bool finite(std::initializer_list<Vec> places) {
    // One test covers both numbers: a NaN or an infinity in either spoils the sum, and opposite
    // infinities add up to NaN. Callers also pass pairs that are no places at all.
    return std::ranges::all_of(places, [](Vec place) { return std::isfinite(place.x + place.y); });
}

void checkSnake(const Snake& snake, const World& world) {
    ASSERT_TRUE(finite({snake.drawnHead(),
                        {snake.ltipx, snake.ltipy},
                        {snake.rex, snake.rey},
                        {snake.drawnHeading(), snake.ehang},
                        {snake.cfl, snake.chl + snake.fchls.offset()}}));
    ASSERT_TRUE(
        std::ranges::all_of(snake.pts, [](auto& point) { return finite({point.drawn()}); }));

    ASSERT_EQ(snake.sct, std::ranges::count(snake.pts, false, &SnakePoint::dying));
    // Dying points come first in the list, at the tail end. A live point behind a dying one would
    // be a gap in the body.
    ASSERT_TRUE(std::ranges::is_partitioned(snake.pts, &SnakePoint::dying));
    ASSERT_GE(snake.sct, 2);
    ASSERT_GE(snake.fam, 0);

    // A dead snake leaves this table at once but may stay in the list of snakes while it fades.
    const auto listed = world.os.find(snake.id);
    ASSERT_EQ(listed != world.os.end() && listed->second.get() == &snake, !snake.dead);
}

void checkPellets(const World& world, int sector_size) {
    std::vector<const FoodBatch*> homes;
    for (const auto& food : world.foods) {
        ASSERT_TRUE(finite({food->position(), {food->rad, food->fr}}));
        ASSERT_EQ(food->food_batch != nullptr, food->fr == 1 && !food->eaten);
        if (const FoodBatch* batch = food->food_batch) {
            ASSERT_TRUE(batch->sector == Sector::at(food->position(), sector_size));
            homes.push_back(batch);
        }
    }
    // Sorting by address puts pellets of one batch side by side, so their number is the length of
    // a range. With homes A, A, B, batch A must count 2; an emptied batch finds no range and must
    // count 0.
    std::ranges::sort(homes);
    for (const FoodBatch& batch : world.food_batches) {
        ASSERT_EQ(batch.count, std::ssize(std::ranges::equal_range(homes, &batch)));
        ASSERT_EQ(batch.used, batch.count > 0);
    }
}

} // namespace

void RunWatch::look() {
    const World& world = main_.world;
    ASSERT_TRUE(finite({main_.view.centre()}));
    ASSERT_LE(world.snakes.size(), 15u);
    ASSERT_EQ(std::ssize(world.os),
              std::ranges::count_if(world.snakes, [](auto& snake) { return !snake->dead; }));
    for (const auto& snake : world.snakes)
        checkSnake(*snake, world);
    checkPellets(world, main_.rules.sector_size);

    if (!world.snake) {
        rivals_.clear();
        sliding_.clear();
        points_ = rank_ = 0;
        return;
    }
    // A live run has at least 2 points, so 0 marks its first frame. This must come before
    // countPlayer(), which stores the new number.
    seen.runs += points_ == 0;
    ++seen.frames;
    countRivals();
    countCulledEaters();
    countPlayer();
}

void RunWatch::countRivals() {
    const World& world = main_.world;
    for (const Rival& rival : rivals_) {
        const auto snake = rival.snake.lock();
        seen.rivalsKilled += snake && snake->dead && !rival.dead;
        seen.rivalsCulled += !snake && !rival.dead;
    }
    // Taken before the old list is cleared. If 3 of 5 rivals are still there and the new list
    // holds 4, one was born.
    const auto survivors =
        std::ranges::count_if(rivals_, [](const Rival& rival) { return !rival.snake.expired(); });

    rivals_.clear();
    for (const auto& snake : world.snakes) {
        if (world.isPlayer(*snake))
            continue;
        rivals_.push_back({snake, snake->dead});
        seen.rivalRacing += snake->mood.violent && snake->sp > snake->fsp;
        // Its mood is the only owner that a culled pellet has left.
        const auto& target = snake->mood.target_food;
        seen.targetCulled += target.use_count() == 1 && !target->eaten;
    }
    seen.rivalsBorn += static_cast<int>(std::ssize(rivals_) - survivors);
}

// The list from the last frame owns its pellets, so each can still be asked for its eater after
// the game has let go of it. Only eaters then alive are noted, so one that has vanished since was
// culled and did not fade out after a death.
void RunWatch::countCulledEaters() {
    for (const auto& food : sliding_)
        seen.eaterCulled += food->eaten_by.expired();
    sliding_.clear();
    for (const auto& food : main_.world.foods) {
        const auto eater = food->eaten_by.lock();
        ASSERT_EQ(food->eaten, eater != nullptr);
        if (eater && !eater->dead)
            sliding_.push_back(food);
    }
}

void RunWatch::countPlayer() {
    const World& world = main_.world;
    const Snake& player = *world.snake;
    seen.playerBoosting += player.glowing();
    seen.playerGrew += points_ > 0 && player.sct > points_;
    seen.playerGone += !world.snakes.empty() && std::ranges::count(world.snakes, world.snake) == 0;
    seen.rankChanges += rank_ > 0 && main_.leaderboard.rank != rank_;
    points_ = player.sct;
    rank_ = main_.leaderboard.rank;
}

std::ostream& operator<<(std::ostream& out, const Sightings& seen) {
    return out << seen.runs << " runs, " << seen.frames << " frames; rivals born "
               << seen.rivalsBorn << ", killed " << seen.rivalsKilled << ", culled "
               << seen.rivalsCulled << ", racing " << seen.rivalRacing << "; player boosting "
               << seen.playerBoosting << ", grew " << seen.playerGrew << ", gone "
               << seen.playerGone << "; rank changes " << seen.rankChanges << "; eaters culled "
               << seen.eaterCulled << "; targets culled " << seen.targetCulled;
}

} // namespace gaim
