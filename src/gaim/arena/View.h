#pragma once

#include "display/Geometry.h"
#include "gaim/Math.h"
#include "gaim/arena/SmoothingRing.h"

namespace gaim {

/// A part of the arena, edges included. It holds nothing until it is first set.
struct Box : display::Rect {
    Box() : Rect{unset, unset, unset, unset} {}
    explicit Box(const Rect& rect) : Rect(rect) {}

    bool contains(Vec place) const { return Rect::contains(place.x, place.y); }
};

/// What the camera sees of the arena.
struct View {
    /// Any zoom above 1 makes the next frame take the wanted zoom at once.
    static constexpr double zoomUnset = 1.01;

    double view_xx = 0, view_yy = 0; ///< The point of the arena at the centre of the screen.
    double gsc = zoomUnset;          ///< Zoom.
    double bgx = 0, bgy = 0;         ///< Offset of the background, within half a tile.
    SmoothingRing<vfas, Vec> fvxys;  ///< Smooths the jumps of the player's head.

    // The screen in arena units, with a margin that suits what is tested against it.
    Box bodyBox;
    Box pelletBox;
    Box antennaBox;
    Box farBox; ///< Generated snakes outside it are forgotten.

    Vec centre() const { return {view_xx, view_yy}; }

    /// Moves the camera and leaves the background where it is.
    void jumpTo(Vec place) {
        view_xx = place.x;
        view_yy = place.y;
    }

    /// Moves the camera, and the background against it.
    void scrollTo(Vec place) {
        bgx -= place.x - view_xx;
        bgy -= place.y - view_yy;
        jumpTo(place);
    }
};

} // namespace gaim
