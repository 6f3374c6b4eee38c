/*
 * Keeps the children in drawing order and, after flattening, a batch of copies that is drawn in
 * their place. Adding or removing drops the batch, but a change to a child does not show while the
 * batch lasts.
 */
#include "display/Sprite.h"

namespace display {

void Sprite::remove(const DisplayObject& child) {
    flattened_.reset();
    std::erase_if(children_, [gone = &child](const auto& each) { return each.get() == gone; });
}

void Sprite::removeAll() {
    flattened_.reset();
    children_.clear();
}

void Sprite::flatten() {
    flattened_.emplace();
    // A child that is no Image makes the cast throw std::bad_cast.
    for (const auto& child : children_)
        flattened_->add(dynamic_cast<const Image&>(*child));
}

DisplayObject& Sprite::adopt(std::unique_ptr<DisplayObject> child) {
    flattened_.reset();
    child->parent_.sprite = this;
    return *children_.emplace_back(std::move(child));
}

void Sprite::drawContent(const RenderState& state) const {
    if (flattened_) {
        flattened_->render(state);
        return;
    }
    for (const auto& child : children_)
        child->render(state);
}

void Sprite::encloseContent(const Enclosure& enclosure) const {
    // The child's own transform applies first, then the way to the target.
    for (const auto& child : children_)
        child->encloseContent({enclosure.box, enclosure.toTarget * child->toParent()});
}

} // namespace display
