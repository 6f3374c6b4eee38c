#pragma once

#include "gaim/arena/Body.h"
#include "gaim/arena/Edibles.h"
#include "gaim/arena/LocalArena.h"
#include "gaim/arena/Motion.h"
#include "support/FixedRandom.h"

#include <gtest/gtest.h>

namespace gaim {

/// An empty local arena, for a test to put snakes and pellets into by hand. Their places are given
/// from the centre.
struct Arena {
    Arena() {
        applyLocalRules(rules);
        clock.ctm = clock.ltm;
    }

    Vec at(Vec place) const { return rules.centre() + place; }

    /// A straight snake in view, its newest point under its head. The first is the player's.
    Snake& addSnake(Vec head, double heading, int points) {
        SnakeBirth birth{.id = ++lastId, .head = at(head), .heading = heading};
        const Vec step = unitVector(heading) * msl;
        for (int behind = points - 1; behind >= 0; --behind)
            birth.points.push_back(world.points_dp.get(birth.head - step * behind, step));
        const auto snake = newSnake(world, std::move(birth), rules, random);
        if (!world.snake)
            world.snake = snake;
        snake->setSpeed(rules.normalSpeed1, rules);
        fitToBody(world, *snake, rules, view);
        snake->iiv = true;
        return *snake;
    }

    Food& addPellet(Vec place, double size = 16, FadeIn fadeIn = FadeIn::Slow) {
        return newFood(world, at(place), size, fadeIn, 0, rules);
    }

    int pellets() const { return world.foods.cm1() + 1; }

    /// Runs that many frames of one tick each, in which things only move and fade.
    void tick(int ticks = 1) {
        clock.vfr = clock.vfrb = 1;
        clock.vfrb2 = 2;
        for (; ticks > 0; --ticks) {
            clock.ctm += msPerTick;
            rampBoosts(world, rules, clock);
            moveSnakes(world, Referee::Local, rules, clock, view, random);
            animatePellets(world, rules, clock);
        }
    }

    support::FixedRandom random;
    ArenaRules rules;
    World world;
    View view;
    FrameClock clock{1e6};
    int lastId = 0;
};

class ArenaTest : public testing::Test, public Arena {};

} // namespace gaim
