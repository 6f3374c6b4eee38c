#pragma once

#include "display/DisplayObject.h"
#include "display/QuadBatch.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace display {

/// Owns its children and draws them in the order added, the last on top.
class Sprite : public DisplayObject {
public:
    Sprite() = default;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// Makes a child. The reference holds until the child is removed.
    template <class Child, class... Args>
    Child& add(Args&&... args) {
        return static_cast<Child&>(adopt(std::make_unique<Child>(std::forward<Args>(args)...)));
    }

    /// Destroys the child.
    void remove(const DisplayObject& child);
    void removeAll();

    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }

    /// Draws the children, which must be images, as one batch made from how they stand now.
    /// Adding or removing a child undoes it.
    void flatten();

protected:
    void drawContent(const RenderState& state) const override;

private:
    void encloseContent(const Enclosure& enclosure) const override;
    DisplayObject& adopt(std::unique_ptr<DisplayObject> child);

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<QuadBatch> flattened_;
};

} // namespace display
