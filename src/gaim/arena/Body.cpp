/*
 * Creates snakes and derives their size, speed, spacing and drawn length from their body points.
 * Points run from the tail to the newest, with dying ones ahead of the live ones. After `sct`
 * changes, setSnakeScale updates the size and snl the length; neither calls the other, so both are
 * needed.
 */
#include "gaim/arena/Body.h"

namespace gaim {
namespace {

constexpr double largestSize = 6;
constexpr double pointsPerSize = 106;
constexpr double closestSegmentsOnScreen = 4.5;
constexpr int colorJitter = 20;
/// A snake glows once it is this much faster than it cruises.
constexpr double glowMargin = 0.1;

/// Skin 128 is the plain one beyond the chooser's last; any higher number is folded onto 0 to 7.
int knownSkin(int skin) {
    // Skin 130, for example, becomes 2.
    return skin > max_skin_cv + 1 ? skin % 8 : skin;
}

void setCruisingSpeed(Snake& snake, const ArenaRules& rules) {
    snake.ssp = rules.normalSpeed1 + rules.normalSpeed2 * snake.sc;
    snake.fsp = snake.ssp + glowMargin;
}

} // namespace

const std::shared_ptr<Snake>& newSnake(World& world, SnakeBirth birth, const ArenaRules& rules,
                                       platform::Random& random) {
    const auto made = std::make_shared<Snake>();
    Snake& snake = *made;
    snake.id = birth.id;
    snake.moveHeadTo(birth.head);

    setSkin(snake.look, knownSkin(birth.skin), birth.customSkin, birth.head);
    snake.cs = mapChannels(palette[snake.look.cv],
                           [&](int channel) { return channel + random.below(colorJitter); });

    setCruisingSpeed(snake, rules);
    snake.msp = rules.normalSpeed3;
    snake.sep = snake.wsep = rules.bsep;
    snake.ang = snake.wang = snake.eang = snake.ehang = snake.wehang = birth.heading;

    snake.pts = std::move(birth.points);
    // Counted after the points have been moved in, as livePoints() reads the snake's own list.
    snake.sct = static_cast<int>(snake.livePoints().size());
    snake.cfl = snake.tl = snake.sct;

    // The first sweepHead starts its path from this tip, so it has to lie where the snake is born.
    const Vec tip = birth.head + unitVector(birth.heading) * (snake.lsz / 2);
    snake.ltipx = tip.x;
    snake.ltipy = tip.y;

    world.os[snake.id] = made;
    return *world.snakes.insert(world.snakes.begin(), made);
}

void fitToBody(World& world, Snake& snake, const ArenaRules& rules, const View& view) {
    setSnakeScale(snake, rules, view);
    snake.sep = snake.wsep;
    snl(world, snake);
}

void setSnakeScale(Snake& snake, const ArenaRules& rules, const View& view) {
    // 2 points give size 1, 108 give size 2, and from 532 points on the size stays at 6.
    const double size = 1 + (snake.sct - fewestPoints) / pointsPerSize;
    setSnakeSize(snake, std::min(largestSize, size), rules, view);
}

void setSnakeSize(Snake& snake, double sc, const ArenaRules& rules, const View& view) {
    snake.sc = sc;
    snake.sc13 = std::pow(sc, 1.3);
    snake.lsz = baseBodyWidth * sc;
    // From 1 at size 1 down to about 0.15 at the largest.
    snake.scang = 0.13 + 0.87 * square((7 - sc) / 6);
    // When zoomed out, segments are spread to stay 4.5 apart on screen: at a `gsc` of 0.5 that is
    // 9 arena units, more than the 8.5 of size 1.
    snake.wsep = std::max(rules.bsep * sc, closestSegmentsOnScreen / view.gsc);
    setCruisingSpeed(snake, rules);
}

void snl(World& world, Snake& snake) {
    const double before = snake.tl;
    // A snake with `sct` 10 and `fam` 0.4 gets a length of 10.4.
    snake.tl = snake.sct + std::min(1.0, snake.fam);
    if (snake.iiv)
        snake.fls.absorb(snake.tl - before);
    if (world.isPlayer(snake))
        world.wumsts = true;
}

bool shedTailPoint(Snake& snake) {
    const std::size_t live = snake.livePoints().size();
    if (live == 0)
        return false;
    // With 10 points of which 7 are live, this marks index 3. The point stays in the list.
    snake.pts[snake.pts.size() - live].dying = true;
    return true;
}

// The count drops only if a point was really shed, which keeps `sct` equal to the live points. The
// caller still has to call snl.
void shrink(Snake& snake, const ArenaRules& rules, const View& view) {
    if (!shedTailPoint(snake))
        return;
    --snake.sct;
    setSnakeScale(snake, rules, view);
}

SnakePoint& layPoint(World& world, Snake& snake, Vec place) {
    const Vec step = snake.pts.empty() ? Vec() : place - snake.pts.back().position();
    return snake.pts.emplace_back(world.points_dp.get(place, step));
}

// Goes from the newest movable point back to the tail, so each is pulled toward a neighbour that
// has already moved. `fixedPoints` must be at least 1, or the first step would read past the end.
// With a `cst` of 0.43 the pull grows from 0.1075 to 0.43 over four points.
void tighten(Snake& snake, int fixedPoints, double cst) {
    // The pull builds up over this many points, or the neck would kink.
    constexpr int rampPoints = 4;
    const int anchor = static_cast<int>(snake.pts.size()) - fixedPoints;
    for (int i = anchor - 1; i >= 0; --i) {
        SnakePoint& point = snake.pts[i];
        const double pull = cst * std::min(anchor - i, rampPoints) / rampPoints;
        const Vec before = point.position();
        const Vec after = lerp(before, snake.pts[i + 1].position(), pull);
        point.xx = after.x;
        point.yy = after.y;
        if (snake.iiv)
            point.glideFrom(before - after, SnakePoint::Pace::HalfTicks);
    }
}

void restartCrawl(Snake& snake, double chl) {
    // The ring keeps what the crawl had run ahead or behind.
    if (snake.iiv)
        snake.fchls.absorb(chl + 1 - snake.chl);
    snake.chl = chl;
    snake.ehl = 0;
}

void kill(World& world, Snake& snake) {
    // Must use the id before it is overwritten. The snake stays in `snakes` for its fade.
    world.os.erase(snake.id);
    snake.id = Snake::deadId;
    snake.dead = true;
    snake.dead_amt = 0;
    snake.edir = Turn::None;
}

} // namespace gaim
