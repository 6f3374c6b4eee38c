/*
 * Runs a pop-up laid out in units of a 480-high screen and drawn at the stage's own resolution.
 * Pictures are painted into bitmaps at that density, then placed in content_, whose scale brings
 * units to pixels. Touches are tested against boxes computed when a button is added. One press at
 * a time is tracked from beginning to end, and choosing a button is the last step because it may
 * destroy the dialog.
 */
#include "display/Dialog.h"

#include "display/RenderState.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace display {

namespace {

constexpr double screenHeight = 480;
constexpr Bitmap::Argb backdropColor = 0xB8060418;

constexpr double openingMs = 160;
constexpr double openingScale = 0.88;

/// Around a button's box: room for its shadow, and for a finger that is a little off.
constexpr double buttonMargin = 6;
constexpr double pressedScale = 0.94;
constexpr Color pressedTint = 0xBBBBBB;

} // namespace

Dialog::Dialog(const Surface& surface)
    : clock_(surface.clock), openedAt_(clock_.now()), density_(surface.size.height / screenHeight),
      backdrop_(Texture::solid(backdropColor)) {
    const auto [width, height] = surface.size;
    backdrop_.setSize(width, height);
    // Whole pixels, so that pictures painted on the pixel grid stay sharp once the dialog is open.
    content_.moveTo(std::floor(width / 2.0), std::floor(height / 2.0));
}

Image Dialog::paint(const Rect& box, const Painter& painter) const {
    // The box is rounded outward to whole pixels. At a density of 1.5, -5 to 5 becomes -7.5 to 7.5
    // and then -8 to 8, a bitmap 16 wide.
    const double left = std::floor(box.left * density_);
    const double top = std::floor(box.top * density_);
    Bitmap bitmap(platform::toInt(std::ceil(box.right * density_) - left),
                  platform::toInt(std::ceil(box.bottom * density_) - top));
    // The shift is in pixels and comes before the scaling, so the painter can use the box's own
    // coordinates.
    painter(Canvas(bitmap).translate(-left, -top).scale(density_));

    Image image(Texture(std::move(bitmap), density_, false));
    image.alignPivot(0.5, 0.5);
    // Makes up for the outward rounding and the central pivot: what was painted at a point of the
    // dialog appears at that point.
    image.moveTo(left / density_ + image.pivotX, top / density_ + image.pivotY);
    return image;
}

void Dialog::addButton(std::string label, const Rect& box, const Painter& painter,
                       std::function<void()> chosen) {
    const Rect area = box.grown(buttonMargin);
    auto& image = content_.add<Image>(paint(area, painter));
    // The touch area assumes the dialog at full size, so it already holds during the opening, and
    // it would not follow if content_ were moved later.
    buttons_.push_back({std::move(label), onStage(area), &image, std::move(chosen)});
}

std::optional<Point> Dialog::buttonCentre(std::string_view label) const {
    const auto button = std::ranges::find(buttons_, label, &Button::label);
    return button == buttons_.end() ? std::nullopt : std::optional(button->touchArea.centre());
}

void Dialog::touchBegan(const platform::Touch& touch) {
    // While a button is held, further fingers are ignored. Where areas overlap, the button added
    // first wins.
    for (std::size_t i = 0; i < buttons_.size() && !press_; ++i)
        if (buttons_[i].touchArea.contains(touch.x, touch.y))
            press_ = Press{touch.id, i};
    touchMoved(touch);
}

void Dialog::touchMoved(const platform::Touch& touch) {
    if (!press_ || press_->touchId != touch.id)
        return;
    const Button& button = buttons_[press_->button];
    showPressed(button, button.touchArea.contains(touch.x, touch.y));
}

void Dialog::touchEnded(const platform::Touch& touch) {
    if (!press_ || press_->touchId != touch.id)
        return;
    const Button& button = buttons_[press_->button];
    // The press must be cleared before choosing, since the callback may destroy this dialog and
    // its buttons.
    letGo();
    if (button.touchArea.contains(touch.x, touch.y))
        choose(button);
}

void Dialog::letGo() {
    if (const auto press = std::exchange(press_, std::nullopt))
        showPressed(buttons_[press->button], false);
}

// Needs at least one button.
void Dialog::chooseLast() {
    choose(buttons_.back());
}

void Dialog::render(const RenderState& state) {
    // Starts fast and settles gently. After 80 of 160 ms rest is 0.5, opened is 1 - 0.125 = 0.875,
    // and the scale is 0.985 of the final one.
    const double rest = 1 - std::clamp((clock_.now() - openedAt_) / openingMs, 0.0, 1.0);
    const double opened = 1 - rest * rest * rest;
    backdrop_.alpha = content_.alpha = opened;
    content_.setScale(density_ * std::lerp(openingScale, 1, opened));
    backdrop_.render(state);
    content_.render(state);
}

Rect Dialog::onStage(const Rect& box) const {
    return Rect{box.left * density_, box.top * density_, box.right * density_,
                box.bottom * density_}
        .moved(content_.x, content_.y);
}

void Dialog::showPressed(const Button& button, bool pressed) {
    button.image->setScale(pressed ? pressedScale : 1);
    button.image->color = pressed ? pressedTint : white;
}

void Dialog::choose(const Button& button) {
    // A copy, which outlives the dialog.
    const std::function<void()> chosen = button.chosen;
    chosen();
}

} // namespace display
