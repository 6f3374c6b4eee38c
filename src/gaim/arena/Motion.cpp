/*
 * Advances the snakes by one frame: moveSnakes turns each one, aims its drawn head, steps it
 * forward while it lives, plays its smoothing and fades it, and only then erases those whose
 * fade-out is complete. With a local referee the step also decides whether the snake crashed or
 * may lay a body point. rampBoosts sets the speed that the step reads, and fadeOwnName handles one
 * snake's name.
 */
#include "gaim/arena/Motion.h"

#include "gaim/Backwards.h"
#include "gaim/arena/Body.h"
#include "gaim/arena/Collision.h"
#include "gaim/arena/Pellets.h"

namespace gaim {
namespace {

// Changes in one tick.
constexpr double shownSpeedRate = 0.3;
constexpr double glowPhaseRate = 0.021;
constexpr double headLinkRate = 0.03;
constexpr double pupilRate = 1.0 / 6;
constexpr double tailFadeRate = 0.0015;
constexpr double spawnFadeRate = 0.015;
constexpr double deathFadeRate = 0.02;
constexpr double boostRiseRate = 0.015;
constexpr double boostFallRate = 0.02;

/// Each unit of size makes a boost take this much longer to come and to go.
constexpr double boostInertiaPerSize = 0.305;
/// The newest points, which tightening leaves where the head laid them.
constexpr int fixedPoints = 3;

// Out of view, the drawn length snaps to the true one without the ring's offset, and the shown
// speed and glow phase stand still.
void easeShownValues(Snake& snake, const FrameClock& clock) {
    if (!snake.iiv) {
        snake.cfl = snake.tl;
        return;
    }
    snake.tsp = approach(snake.tsp, snake.sp, shownSpeedRate * clock.vfr);
    if (snake.glowing())
        snake.sfr += (snake.tsp - snake.fsp) * clock.vfr * glowPhaseRate;
    snake.fls.play(clock.vfrb);
    snake.cfl = snake.tl + snake.fls.offset();
}

/// The head faces away from a spot that slides from the last point but one to the newest.
void aimHead(Snake& snake, const FrameClock& clock) {
    snake.ehl = std::min(1.0, snake.ehl + headLinkRate * clock.vfr);
    if (snake.pts.empty())
        return;
    const SnakePoint& newest = snake.pts.back();
    // With ehl at 0 the neck lies a whole laying step behind the newest point, at 1 on the point
    // itself; at 0.03 a tick the slide takes about 33 ticks.
    const Vec neck = newest.drawn() - Vec{newest.ebx, newest.eby} * (1 - snake.ehl);
    snake.wehang = angleOf(snake.drawnHead() - neck);
    if (const Turn way = turnBetween(snake.ehang, snake.wehang); !snake.dead && way != Turn::None)
        snake.edir = way;
    turnToward(snake.ehang, snake.edir, snake.wehang, snake.look.easp * clock.vfr);
}

// The cap of one spacing goes with advanceBody, which lays at most one point a call: a longer step
// in a slow frame would leave a gap in the body. A step of half a spacing adds 0.5 to chl.
void stepForward(Snake& snake, const FrameClock& clock) {
    const double step = std::min(distanceCovered(snake.sp, clock.vfr), msl);
    snake.moveHeadTo(snake.head() + direction(snake.ang) * step);
    snake.chl += step / msl;
}

/// Once the head is a full spacing from the newest point, a new point is laid there. A full snake
/// grows by it; any other sheds its oldest.
void advanceBody(World& world, Snake& snake, const ArenaRules& rules, const View& view) {
    if (lengthSquared(snake.head() - snake.pts.back().position()) < square(msl))
        return;

    // Kept in a variable because fam drops below. Growing preserves sct + fam: 10 points with fam
    // 1.2 become 11 with 0.2.
    const bool grows = snake.fam >= 1;
    if (grows) {
        snake.fam -= 1;
        ++snake.sct;
    } else {
        shedTailPoint(snake);
    }
    layPoint(world, snake, snake.head());
    tighten(snake, fixedPoints, rules.cst);
    setSnakeScale(snake, rules, view);
    if (grows)
        snl(world, snake);
    restartCrawl(snake, 0);
}

void refereeMove(World& world, Snake& snake, const ArenaRules& rules, const View& view,
                 platform::Random& random) {
    const bool collided = sweepHead(snake, world);
    // Only a collision leaves pellets; a snake that merely crosses the border dies without them.
    // Either way it lays no further point.
    if (collided)
        dropDeathPellets(world, snake, rules, random);
    if (collided || rules.beyondBorder(snake.head()))
        kill(world, snake);
    else
        advanceBody(world, snake, rules, view);
}

// The dying points come first, so the walk stops at the first live one. At 0.0015 a tick a point
// lasts about 667 ticks. Erasing waits until after the loop, since it would invalidate the
// iterator.
void fadeTail(Snake& snake, SnakePointDeadpool& pool, const FrameClock& clock) {
    auto firstKept = snake.pts.begin();
    for (auto point = snake.pts.begin(); point != snake.pts.end() && point->dying; ++point) {
        point->da += tailFadeRate * clock.vfr;
        // An older point has been fading for longer, so those that are gone lie at the front.
        if (point->da > 1) {
            pool.add(std::move(*point));
            ++firstKept;
        }
    }
    snake.pts.erase(snake.pts.begin(), firstKept);
}

void playSmoothing(Snake& snake, const FrameClock& clock) {
    // Points without easings can be skipped: the call to ease that dropped the last one also set
    // the drawn offset to 0.
    for (SnakePoint& point : snake.pts)
        if (!point.easings.empty())
            point.ease(clock.vfrb, clock.vfrb2);
    snake.fchls.play(clock.vfrb);
    snake.fxys.play(clock.vfrb);
    snake.fas.play(clock.vfrb);
}

void movePupils(Snake& snake, const FrameClock& clock) {
    const Vec target = direction(snake.eang) * snake.look.eyes.pma;
    snake.rex = approach(snake.rex, target.x, pupilRate * clock.vfr);
    snake.rey = approach(snake.rey, target.y, pupilRate * clock.vfr);
}

void fadeInOrOut(Snake& snake, const FrameClock& clock) {
    if (snake.dead)
        snake.dead_amt += deathFadeRate * clock.vfr;
    else
        snake.alive_amt = std::min(1.0, snake.alive_amt + spawnFadeRate * clock.vfr);
}

} // namespace

void moveSnakes(World& world, Referee referee, const ArenaRules& rules, const FrameClock& clock,
                const View& view, platform::Random& random) {
    for (const auto& entry : backwards(world.snakes)) {
        Snake& snake = *entry;
        if (!snake.dead)
            easeShownValues(snake, clock);
        // The turn comes before the step, so the head moves along its new heading.
        snake.turn(rules.mamu * clock.vfr * snake.scang * snake.spang);
        aimHead(snake, clock);
        if (!snake.dead) {
            stepForward(snake, clock);
            if (referee == Referee::Local)
                refereeMove(world, snake, rules, view, random);
        }
        if (clock.vfrb > 0) {
            fadeTail(snake, world.points_dp, clock);
            playSmoothing(snake, clock);
        }
        movePupils(snake, clock);
        fadeInOrOut(snake, clock);
    }
    // Erasing during the loop would shift the snakes still to be visited. A dead snake gains 0.02
    // a tick, so it goes after about 50 ticks.
    std::erase_if(world.snakes, [](const auto& snake) { return snake->dead_amt >= 1; });
}

void rampBoosts(World& world, const ArenaRules& rules, const FrameClock& clock) {
    for (const auto& snake : world.snakes) {
        double& amount = snake->acceleration_amount;
        const bool rampedUp = amount >= 0.9999;
        if (snake->accelerating ? rampedUp : amount <= 0)
            continue;
        // At size 1 the inertia is 1 and a full ramp up takes about 67 ticks; at size 6 it is
        // 2.525 and takes about 168.
        const double inertia = 1 + boostInertiaPerSize * (snake->sc - 1);
        const double rate = snake->accelerating ? boostRiseRate : -boostFallRate;
        amount = std::clamp(amount + rate * clock.vfr / inertia, 0.0, 1.0);
        snake->setSpeed(snake->ssp + (rules.normalSpeed3 - snake->ssp) * amount, rules);
    }
}

void fadeOwnName(Snake& snake, const FrameClock& clock) {
    constexpr int ticksAtFullAlpha = 500;
    constexpr double nameFadeRate = 0.001;
    if (snake.na <= 0)
        return;
    snake.fnfr += clock.vfrb;
    // The count runs in whole ticks, and fading starts only once it has passed 500.
    if (snake.fnfr > ticksAtFullAlpha)
        snake.na = approach(snake.na, 0, nameFadeRate * clock.vfr);
}

} // namespace gaim
