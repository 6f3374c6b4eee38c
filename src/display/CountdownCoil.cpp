/*
 * Shows a countdown as a string of beads around a number. The track, the middle picture and the
 * beads are children added in that order, so the snake lies on top. The bead and the eyes are
 * painted once and stamped into the batch again at each set, while the number is repainted when
 * its whole second changes.
 */
#include "display/CountdownCoil.h"

#include "display/DialogLook.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace display {

namespace {

using std::numbers::pi;

constexpr double trackWidth = 28;
// The middle of the track: 76 - 28 / 2 = 62, so the stroke's outer edge lies exactly at reach.
constexpr double ringRadius = CountdownCoil::reach - trackWidth / 2;
constexpr double beadRadius = 11;
constexpr Rect beadBox = {-beadRadius - 2, -beadRadius - 2, beadRadius + 2, beadRadius + 2};
constexpr Rect middleBox = {-48, -48, 48, 48};
constexpr double numberSize = 54;

// Angles along the ring, in radians clockwise from its top.
constexpr double fullLength = 2 * pi - 0.5;
constexpr double beadSpacing = 0.13;
constexpr double taperLength = 1.2;

void paintTrack(Canvas& canvas) {
    const Path ring = Path::circle({}, ringRadius);
    canvas.stroke(ring, 0x352A86, trackWidth).stroke(ring, look::ink, trackWidth - 3);
}

void paintBead(Canvas& canvas) {
    canvas.fill(Path::circle({}, beadRadius), 0xB4B4C8)
        .fill(Path::circle({}, beadRadius - 1.5), white);
}

void paintEyes(Canvas& canvas) {
    for (const double side : {-5.0, 5.0})
        canvas.fill(Path::circle({3, side}, 5), look::indigo)
            .fill(Path::circle({3, side}, 4.2), white)
            .fill(Path::circle({4.3, side}, 2.4), look::ink);
}

void paintStar(Canvas& canvas) {
    std::array<Point, 10> corners;
    // Even corners are tips and odd ones notches, 36 degrees apart, starting with a tip at the
    // top.
    for (int i = 0; Point & corner : corners) {
        const double radius = i % 2 == 0 ? 31 : 15;
        const double angle = i++ * pi / 5;
        corner = {radius * std::sin(angle), 1 - radius * std::cos(angle)};
    }
    canvas.fill(Path::polygon(corners), {{0, -30}, {0, 30}, {{0, 0xFFEFA8}, {0.6, look::yellow}}});
}

// Turning the stamp by the same angle keeps its x axis along the ring, clockwise, which is why the
// eyes are painted right of the centre to look ahead.
void placeOnRing(Image& stamp, double angle) {
    stamp.moveTo(ringRadius * std::sin(angle), -ringRadius * std::cos(angle));
    stamp.rotation = angle;
}

} // namespace

CountdownCoil::CountdownCoil(const Dialog& dialog, const Font& font)
    : dialog_(dialog), font_(font), bead_(dialog.paint(beadBox, paintBead)),
      eyes_(dialog.paint(beadBox, paintEyes)) {
    add<Image>(dialog.paint(Rect{}.grown(reach + 1), paintTrack));
    middle_ = &add<Image>(dialog.paint(middleBox, paintStar));
    snake_ = &add<QuadBatch>();
    laySnake(1);
}

void CountdownCoil::set(double secondsLeft, double secondsInAll) {
    const double share = secondsLeft / secondsInAll;
    // Written so that 0 / 0, which is not a number, also gives an empty share. Values above 1 are
    // cut to the full length.
    laySnake(share > 0 ? std::min(share, 1.0) : 0);
    // Rounds up, so 0.2 seconds still show as 1, and 0 appears when the time has run out.
    showSeconds(std::max(platform::toIntClamped(std::ceil(secondsLeft)), 0));
}

// The head rests at the top, and the tail is drawn in toward it.
void CountdownCoil::laySnake(double shareLeft) {
    const double length = fullLength * shareLeft;
    snake_->reset();
    // Goes from tail to head so that later beads cover earlier ones. The farthest is held to the
    // exact length, which lets the tail move smoothly: for a length of 1, bead 8 would lie at 1.04
    // and is put at 1.
    for (int bead = platform::toInt(std::ceil(length / beadSpacing)); bead >= 0; --bead) {
        const double behindHead = std::min(bead * beadSpacing, length);
        const double toTail = std::min((length - behindHead) / taperLength, 1.0);
        placeOnRing(bead_, -behindHead);
        bead_.setScale(bead == 0 ? 1.12 : std::lerp(0.55, 1, toTail));
        // Measured against the full ring, not the current length, so the violet end vanishes as
        // the snake shortens.
        bead_.color = look::mix(look::mint, look::violet, behindHead / fullLength);
        snake_->add(bead_);
    }
    placeOnRing(eyes_, 0);
    snake_->add(eyes_);
}

void CountdownCoil::showSeconds(int seconds) {
    // The initial -1 matches no number shown, so the first call replaces the star. Assigning over
    // the image leaves its place in the tree as it is.
    if (std::exchange(secondsShown_, seconds) == seconds)
        return;
    *middle_ = dialog_.paint(middleBox, [&](Canvas& canvas) {
        canvas.drawText(font_, std::to_string(seconds), {0, -font_.lineHeight(numberSize) / 2},
                        {numberSize, white, Align::Centre});
    });
}

} // namespace display
