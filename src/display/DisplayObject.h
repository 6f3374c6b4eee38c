#pragma once

#include "display/Geometry.h"

#include <optional>

namespace display {

class Sprite;
struct RenderState;

/// A node of the display tree. It scales and turns about its pivot, which lies at (x, y) of the
/// node's parent.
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

    Sprite* parent() const { return parent_.sprite; }

    /// The size that it covers in its parent.
    double width() const;
    double height() const;

    /// The box around it in the own space of `ancestor`, whether it is visible or not.
    Rect boundsIn(const Sprite& ancestor) const;

    /// The same, in stage pixels.
    Rect boundsOnStage() const;

    /// Whether anything of it is drawn: it and every sprite above it are visible and not wholly
    /// transparent.
    bool showing() const;

    /// Draws it within a parent that is drawn with `outer`, unless nothing of it would show.
    void render(const RenderState& outer) const;

protected:
    /// A box that grows around points, given in the space that `toTarget` starts from.
    struct Enclosure {
        std::optional<Rect>& box;
        Matrix toTarget;

        void add(Point point) const;
        void add(const Rect& rect) const;
    };

    /// Both work in its own space.
    virtual void drawContent(const RenderState& state) const = 0;
    virtual void encloseContent(const Enclosure& enclosure) const = 0;

private:
    friend class Sprite;

    /// A place in the tree is neither copied nor overwritten by a copy.
    struct ParentLink {
        Sprite* sprite = nullptr;

        ParentLink() = default;
        ParentLink(const ParentLink&) noexcept {}
        // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it assigns nothing.
        ParentLink& operator=(const ParentLink&) noexcept { return *this; }
    };

    Matrix toParent() const;
    Rect boundsBelow(const Sprite* ancestor) const;

    ParentLink parent_;
};

} // namespace display
