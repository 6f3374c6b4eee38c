/*
 * Hides jumps of body points by replaying each recorded shift along hfas, and recycles the easing
 * memory of faded points.
 */
#include "gaim/arena/SnakePoint.h"

#include "gaim/arena/SmoothingRing.h"

namespace gaim {

void SnakePoint::glideFrom(Vec shift, Pace pace) {
    fx += shift.x;
    fy += shift.y;
    easings.push_back({.shift = shift, .age = 0, .pace = pace});
}

void SnakePoint::ease(int vfrb, int vfrb2) {
    Vec offset;
    // Going down from the end makes the swap removal work: the last easing, moved into the gap,
    // has already been aged and added in this pass.
    for (std::size_t i = easings.size(); i-- > 0;) {
        Easing& easing = easings[i];
        easing.age += easing.pace == Pace::HalfTicks ? vfrb2 : vfrb;
        if (easing.age < std::ssize(hfas)) {
            offset += easing.shift * hfas[easing.age];
        } else {
            easing = easings.back();
            easings.pop_back();
        }
    }
    fx = offset.x;
    fy = offset.y;
}

SnakePoint SnakePointDeadpool::get(Vec position, Vec step) {
    SnakePoint point{.xx = position.x, .yy = position.y, .ebx = step.x, .eby = step.y};
    if (!os.empty()) {
        point.easings = std::move(os.back().easings);
        point.easings.clear();
        os.pop_back();
    }
    return point;
}

} // namespace gaim
