/*
 * Places nodes of a tree, measures them and passes drawing down. A node's matrix maps its own
 * space to its parent's; rendering multiplies these on the way down, measuring on the way up.
 * Subclasses supply the content through drawContent and encloseContent.
 */
#include "display/DisplayObject.h"

#include "display/RenderState.h"
#include "display/Sprite.h"

#include <algorithm>
#include <cmath>

namespace display {

double DisplayObject::width() const {
    return boundsBelow(parent()).width();
}

double DisplayObject::height() const {
    return boundsBelow(parent()).height();
}

Rect DisplayObject::boundsIn(const Sprite& ancestor) const {
    return boundsBelow(&ancestor);
}

Rect DisplayObject::boundsOnStage() const {
    return boundsBelow(nullptr);
}

bool DisplayObject::showing() const {
    for (const DisplayObject* node = this; node; node = node->parent())
        if (!node->visible || node->alpha <= 0)
            return false;
    return true;
}

void DisplayObject::render(const RenderState& outer) const {
    // Alpha is cut to 1 here, so a node cannot undo the transparency of those above it.
    if (visible && alpha > 0)
        drawContent({outer.gpu, outer.toStage * toParent(), outer.alpha * std::min(alpha, 1.0)});
}

Matrix DisplayObject::toParent() const {
    const double cos = std::cos(rotation);
    // The right-hand matrix applies first: the pivot goes to the origin, then the node is scaled,
    // turned and moved. The pivot itself thus lands on (x, y).
    const double sin = std::sin(rotation);
    return Matrix{cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y} *
           Matrix{.tx = -pivotX, .ty = -pivotY};
}

Rect DisplayObject::boundsBelow(const Sprite* ancestor) const {
    Matrix toAncestor;
    // With a null ancestor, or one that is not above this node, the climb goes through the root
    // and ends in stage pixels.
    for (const DisplayObject* node = this; node && node != ancestor; node = node->parent())
        toAncestor = node->toParent() * toAncestor;

    std::optional<Rect> box;
    encloseContent({box, toAncestor});
    const Point origin = toAncestor.apply({});
    // A node without content gets an empty box where its own origin lies.
    return box.value_or(Rect{origin.x, origin.y, origin.x, origin.y});
}

void DisplayObject::Enclosure::add(Point point) const {
    const auto [x, y] = toTarget.apply(point);
    const Rect old = box.value_or(Rect{x, y, x, y});
    box = Rect{std::min(old.left, x), std::min(old.top, y), std::max(old.right, x),
               std::max(old.bottom, y)};
}

void DisplayObject::Enclosure::add(const Rect& rect) const {
    // Takes the four corners because after a turn any of them may be the outermost.
    for (const double x : {rect.left, rect.right})
        for (const double y : {rect.top, rect.bottom})
            add(Point{x, y});
}

} // namespace display
