/*
 * Draws a snake by stamping shared images into the batches of the display layers. draw() samples
 * the visible body once, wraps it in a Body, and hands that to the steps for segments, glows, eyes
 * and accessory. Within snake_batch the order of stamping is the order of drawing, so the body
 * goes in from tail to head and the eyes last. Glows and accessories have batches of their own,
 * which lie above it.
 */
#include "gaim/render/SnakePainter.h"

namespace gaim {
namespace {

constexpr double cellWidth = 64;
constexpr double spacingEaseRate = 0.003;

constexpr double shadowAlpha = 0.4;
/// A shadow is drawn this many segments early, so that it darkens only other parts of the body.
constexpr int shadowLead = 4;
/// Along this many segments the shadow passes from beneath the whole body to its place in the row.
constexpr int neckSegments = 9;

/// A glow is drawn on every third segment.
constexpr int glowStride = 3;

/// 0 at cruising speed, 1 at full boost.
double boostShare(const Snake& snake) {
    if (!snake.glowing())
        return 0;
    // With ssp 5 and msp 13, a tsp of 9 gives 0.5.
    return std::clamp((snake.tsp - snake.ssp) / (snake.msp - snake.ssp), 0.0, 1.0);
}

} // namespace

/// A snake as it is drawn in this frame.
struct SnakePainter::Body {
    // Holds only a reference and a span, so a Body must not outlive the snake or the sampled
    // segments.
    const Snake& snake;
    std::span<const Segment> segs;
    double presence = snake.alive_amt * (1 - snake.dead_amt);
    // Squared, so a snake half gone is drawn at 0.25. The boost uses the plain presence, as the
    // glow multiplies it by alpha anyway.
    double alpha = square(presence);
    double boost = presence * boostShare(snake);

    int last() const { return static_cast<int>(segs.size()) - 1; }
    // The last multiple of three: 9 when the last index is 10. Counting down from there hits the
    // same segments whatever the length, so the glow does not hop as the tail changes.
    int lastGlowing() const { return last() - last() % glowStride; }
    bool shows(int j) const { return segs[j].iiv != Segment::Shown::No; }
    // Repeats the colour pattern along the body; rbcs must hold at least one colour.
    int colorAt(int j) const { return snake.look.rbcs[j % snake.look.rbcs.size()]; }

    double scaleAt(int j) const {
        // Makes a cell of 64 pixels lsz wide. The swell is fourfold at the head and gone from
        // segment 4 on.
        return snake.lsz / cellWidth * (1 + std::max(4 - j, 0) * snake.look.swell);
    }

    Pose poseAt(int j, double poseAlpha, double enlargement = 1) const {
        return {.at = segs[j].at,
                .scale = scaleAt(j) * enlargement,
                .alpha = poseAlpha,
                .rotation = segs[j].ang};
    }

    Vec facing() const { return direction(snake.ehang); }
    Vec pupilOffset() const { return Vec{snake.rex, snake.rey} * snake.sc; }

    /// The middle of the big eye, or the spot between the two.
    Vec brow() const {
        const double ahead = snake.look.eyes.one_eye ? 3 : snake.look.eyes.ed;
        return snake.drawnHead() + facing() * (ahead * snake.sc);
    }
};

void SnakePainter::draw(Snake& snake, const View& view, std::optional<double> breeze) {
    snake.sep = approach(snake.sep, snake.wsep, spacingEaseRate);
    const Body body{.snake = snake, .segs = sampler_.sample(snake, view.bodyBox)};

    drawSegments(body);
    // Shares the body's batch, so it covers the body and is in turn covered by the eyes.
    if (snake.look.antenna)
        antennae_.draw(snake, layers_.snake_batch, view.antennaBox, body.alpha, breeze);
    if (snake.glowing())
        drawBoostGlow(body);
    if (snake.dead)
        drawDeathFlash(body);
    if (snake.look.eyes.one_eye)
        drawBigEye(body);
    else
        drawTwoEyes(body);
    drawAccessory(body);
}

void SnakePainter::drawSegments(const Body& body) {
    // The two loops split a neck segment's shadow. Segment 3 gets 2/3 of it here, beneath the
    // whole body, and 1/3 in the row below; segment 0 has it all here.
    for (int j = std::min(neckSegments - 1, body.last()); j >= 0; --j)
        drawShadow(body, j, 1 - static_cast<double>(j) / neckSegments);

    for (int j = body.last(); j >= 0; --j) {
        if (const int k = j - shadowLead; k >= 0)
            drawShadow(body, k, std::min(1.0, static_cast<double>(k) / neckSegments));
        if (body.shows(j))
            stamp(layers_.snake_batch, stamps_.per_color_imgs[body.colorAt(j)].kmc_ii,
                  body.poseAt(j, body.alpha));
    }
}

void SnakePainter::drawShadow(const Body& body, int j, double share) {
    if (!body.snake.look.has_shadow || body.segs[j].iiv != Segment::Shown::WithShadow)
        return;
    // Fades as the boost rises: at alpha 1, share 1 and boost 0.5 it is 0.2. The ring is round, so
    // it needs no rotation.
    stamp(layers_.snake_batch, stamps_.ksmc_ii,
          {.at = body.segs[j].at,
           .scale = body.scaleAt(j),
           .alpha = body.alpha * (1 - body.boost) * shadowAlpha * share});
}

void SnakePainter::drawBoostGlow(const Body& body) {
    const double segmentsPerRadian = body.snake.look.drez ? 12 : 4;
    for (int j = body.lastGlowing(); j >= 0; j -= glowStride) {
        if (!body.shows(j))
            continue;
        // A cosine between 0 and 1 whose crests move toward the tail as sfr grows. They lie 2 pi *
        // 4, about 25 segments, apart, or about 75 with drez.
        const double wave = 0.5 + 0.5 * direction(j / segmentsPerRadian - body.snake.sfr).x;
        stamp(layers_.snake_add_batch, stamps_.per_color_imgs[body.colorAt(j)].kmc_add_ii,
              body.poseAt(j, body.alpha * body.boost * wave, 1.5));
    }
}

void SnakePainter::drawDeathFlash(const Body& body) {
    const double fade = body.snake.dead_amt;
    // Starts and ends at 0, with five pulses in between and a peak of 0.6 halfway. It is not
    // multiplied by the body's alpha, which is already down to a quarter or less by then.
    const double flash = (0.3 + 0.3 * std::abs(std::sin(5 * pi * fade))) * std::sin(pi * fade);
    for (int j = body.lastGlowing(); j >= 0; j -= glowStride) {
        if (!body.shows(j))
            continue;
        const double wave = 0.6 + 0.4 * direction(j / 4.0 - 15 * fade).x;
        stamp(layers_.snake_add_batch, stamps_.per_color_imgs[body.snake.look.cv].kmc_add_ii,
              body.poseAt(j, flash * wave));
    }
}

void SnakePainter::drawBigEye(const Body& body) {
    // Width is in the snake's own units: 16 on a texture 64 wide gives a quarter of sc.
    const auto drawPart = [&](display::Image& image, Vec at, double width) {
        stamp(layers_.snake_batch, image,
              {.at = at,
               .scale = body.snake.sc * width / image.texture.width(),
               .alpha = body.alpha});
    };
    const Eyes& eyes = body.snake.look.eyes;
    drawPart(stamps_.jsebi_ii, body.brow(), eyes.ebisz);
    drawPart(stamps_.jsepi_ii, body.brow() + body.facing() * 0.15 + body.pupilOffset(), eyes.episz);
}

void SnakePainter::drawTwoEyes(const Body& body) {
    const Snake& snake = body.snake;
    display::Image& disc = stamps_.eye_ii;
    // One white disc serves for eyes and pupils, so its tint has to be set before each pair. The
    // two sides lie a quarter turn left and right of the heading.
    const auto drawPair = [&](Vec middle, double apart, double radius, Color color, double alpha) {
        disc.color = color;
        for (const double side : {-pih, pih})
            stamp(layers_.snake_batch, disc,
                  {.at = middle + direction(snake.ehang + side) * apart,
                   .scale = 2 * radius * snake.sc / disc.texture.width(),
                   .alpha = alpha * body.alpha});
    };
    const Eyes& eyes = snake.look.eyes;
    const double apart = eyes.esp * snake.sc;
    // The eyes must come first, or they would hide the pupils, which sit half a unit further
    // forward.
    drawPair(body.brow(), apart + 0.5, eyes.er, eyes.ec, eyes.eca);
    drawPair(body.brow() + body.facing() * 0.5 + body.pupilOffset(), apart, eyes.pr, eyes.ppc,
             eyes.ppa);
}

void SnakePainter::drawAccessory(const Body& body) {
    struct Worn {
        int image;
        double scale;
    };
    // Accessory 0 is a smaller accessory 1.
    constexpr std::array<Worn, 5> accessories{
        {{0, 0.205}, {0, 0.3}, {1, 0.3}, {2, 0.25}, {3, 0.25}}};

    const int number = body.snake.look.accessory;
    // A number outside the table, such as -1, means that nothing is worn.
    if (number < 0 || number >= std::ssize(accessories))
        return;
    stamp(layers_.accessories_batch, stamps_.DesignItem_iis[accessories[number].image],
          {.at = body.brow(),
           .scale = body.snake.sc * accessories[number].scale,
           .alpha = body.alpha,
           .rotation = body.snake.ehang});
}

} // namespace gaim
