#pragma once

#include "display/Geometry.h"

namespace display {

class Sprite;

/// A node of the display tree. Its pivot lies at (x, y) of its parent; it scales and turns about
/// it.
class DisplayObject {
public:
    double x = 0;
    double y = 0;
    double pivotX = 0; ///< In its own units.
    double pivotY = 0;
    double scaleX = 1; ///< Below zero it mirrors.
    double scaleY = 1;
    double rotation = 0; ///< Radians, clockwise on the screen.
    double alpha = 1;    ///< Held to 0..1 when drawn.
    bool visible = true;

    virtual ~DisplayObject() = default;

    void moveTo(double newX, double newY) {
        x = newX;
        y = newY;
    }
    void setScale(double scale) { scaleX = scaleY = scale; }

    Sprite* parent() const;

    /// The size that it covers in its parent.
    double width() const;
    double height() const;

    /// The box around it in the own space of `ancestor`, whether it is visible or not.
    Rect boundsIn(const Sprite& ancestor) const;
};

} // namespace display
