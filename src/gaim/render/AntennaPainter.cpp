/*
 * Simulates an antenna as a chain of nodes that hangs from a point behind the snake's head, then
 * draws its links and the bulb at its tip. A draw pins node 0 to that root, lets the breeze push
 * the other nodes or lays them straight if need be, and swings them before anything is drawn, so
 * the picture shows this frame's positions. Positions, velocities and the bulb's angle live in the
 * snake's Antenna and carry over from frame to frame.
 */
#include "gaim/render/AntennaPainter.h"

namespace gaim {
namespace {

constexpr int tipNode = 8;

// For a snake of size 1.
constexpr double rootBehindHead = 8;
constexpr double baseLinkLength = 4;
constexpr double linkThickness = 0.3;

constexpr double stiffness = 0.1;
constexpr double damping = 0.88;
constexpr double bulbTurnShare = 0.15;

// The phase falls by 7 radians from root to tip, a little over one full wave, so the sway travels
// down the chain.
void blow(Antenna& antenna, double fr) {
    for (int j = 1; j <= tipNode; ++j)
        antenna.nodes[j].velocity += {-0.3, 0.14 * std::cos(fr / 23 - 7.0 * j / tipNode)};
}

void layStraight(Antenna& antenna, Vec link) {
    for (int j = 1; j <= tipNode; ++j)
        antenna.nodes[j].position = antenna.nodes[0].position + link * j;
}

} // namespace

void AntennaPainter::draw(Snake& snake, display::QuadBatch& batch, const Box& antennaBox,
                          double alpha, std::optional<double> breeze) {
    Antenna& antenna = *snake.look.antenna;
    const Vec backward = direction(snake.ang) * -snake.sc;
    const Vec root = snake.drawnHead() + backward * rootBehindHead;
    // Out of view the chain stands still. Clearing the flag makes the next draw in view without a
    // breeze lay it afresh, or it would be dragged over from where it was last seen.
    if (!antennaBox.contains(root)) {
        snake.antenna_shown = false;
        return;
    }

    antenna.nodes[0].position = root;
    if (breeze) {
        blow(antenna, *breeze);
    } else if (!snake.antenna_shown) {
        snake.antenna_shown = true;
        layStraight(antenna, backward * baseLinkLength);
    }
    swing(antenna, baseLinkLength * snake.sc);
    drawLinks(antenna, batch, snake.sc, alpha * antenna.blba);
    drawBulb(antenna, batch, snake.sc, alpha * antenna.blba);
}

/// Each node is sprung toward a link's length from the one before it, and never lies further off.
void AntennaPainter::swing(Antenna& antenna, double linkLength) {
    const auto linkFrom = [&](Vec anchor, Vec toward) {
        return anchor + direction(tables_.angleOf(toward - anchor)) * linkLength;
    };
    // This runs from root to tip because each node is anchored to the place that the one before it
    // has just taken.
    for (int j = 1; j <= tipNode; ++j) {
        const Vec anchor = antenna.nodes[j - 1].position;
        auto& [position, velocity] = antenna.nodes[j];
        const Vec tremble{2 * random_.next() - 1, 2 * random_.next() - 1};
        // The spring adds a tenth of the gap: with a link of 4, a resting node 6 from its anchor
        // moves in by about 0.2, and the length check below then sets it at 4. That check leaves
        // the velocity alone.
        velocity += (linkFrom(anchor + tremble, position) - position) * stiffness;
        position += velocity;
        velocity = velocity * damping;
        if (length(position - anchor) > linkLength)
            position = linkFrom(anchor, position);
    }
}

void AntennaPainter::drawLinks(const Antenna& antenna, display::QuadBatch& batch, double sc,
                               double alpha) {
    display::Image& link = stamps_.antenna_segment_ii;
    link.color = antenna.atc2;
    link.alpha = alpha;
    link.scaleY = linkThickness * sc;

    Vec drawnTo = antenna.nodes[tipNode].position;
    for (int j = tipNode - 1; j >= 0; --j) {
        const Vec node = antenna.nodes[j].position;
        const Vec span = drawnTo - node;
        // As drawnTo stays where it is, the next link reaches across the node skipped here and
        // leaves no gap.
        if (taxicabLength(span) < 1)
            continue;
        link.moveTo(node.x, node.y);
        link.rotation = tables_.angleOf(span);
        link.scaleX = tables_.lengthOf(span) / stamps_.antenna_width;
        batch.add(link);
        drawnTo = node;
    }
}

void AntennaPainter::drawBulb(Antenna& antenna, display::QuadBatch& batch, double sc,
                              double alpha) {
    const Vec tip = antenna.nodes[tipNode].position;
    const double lastLink = tables_.angleOf(tip - antenna.nodes[tipNode - 1].position);
    // Each frame closes 15% of the angle to the last link: 1 radian off becomes 0.85, then 0.7225.
    antenna.atba = wrapAngle(antenna.atba + bulbTurnShare * shortestTurn(antenna.atba, lastLink));
    stamp(batch, stamps_.playbulb_iis[antenna.bulb],
          {.at = tip, .scale = antenna.bsc * sc, .alpha = alpha, .rotation = antenna.atba});
}

} // namespace gaim
