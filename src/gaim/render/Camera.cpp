/*
 * Sets the zoom and position of the view for one frame and only then derives the culling boxes,
 * which depend on both.
 */
#include "gaim/render/Camera.h"

namespace gaim {
namespace {

void setCullingBoxes(View& view, const LogicalScreen& screen) {
    // Dividing by the zoom turns half the screen into world units: 480 at a zoom of 0.8 covers
    // 600.
    const Vec half = screen.centre() * (1 / view.gsc);
    const display::Rect seen{view.view_xx - half.x, view.view_yy - half.y, view.view_xx + half.x,
                             view.view_yy + half.y};
    view.bodyBox = Box(seen.grown(84));
    view.pelletBox = Box(seen.grown(24));
    view.antennaBox = Box(seen.grown(210));
    view.farBox = Box(seen.grown(1500));
}

} // namespace

void followSnake(View& view, const Snake& snake, const LogicalScreen& screen) {
    constexpr double zoomRate = 0.0002;
    // The wanted zoom: 0.7 up to 20 points, and from there on toward 0.35.
    const double dgsc = 0.35 + 0.35 / std::max(1.0, (snake.sct + 16) / 36.0);
    // A zoom above 1 jumps straight to the wanted value, which is at most 0.7, instead of creeping
    // there.
    view.gsc = view.gsc > 1 ? dgsc : approach(view.gsc, dgsc, zoomRate);

    view.fvxys.play(1);
    view.scrollTo(snake.drawnHead() + view.fvxys.offset());
    setCullingBoxes(view, screen);
}

void framePreview(View& view, const Snake& snake, double drop, const LogicalScreen& screen) {
    constexpr double halfPointSpacing = 5;
    view.gsc = 1;
    // With 20 points the centre lies 100 units to the left of the head.
    view.scrollTo(snake.drawnHead() -
                  Vec{halfPointSpacing * static_cast<double>(snake.pts.size()), drop});
    setCullingBoxes(view, screen);
}

} // namespace gaim
