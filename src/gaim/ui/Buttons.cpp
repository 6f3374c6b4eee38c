#include "gaim/ui/Buttons.h"

#include "gaim/Backwards.h"

namespace gaim {
namespace {

std::ptrdiff_t depthOf(const display::Sprite& layer) {
    const auto& layers = layer.parent()->children();
    return std::ranges::find(layers, &layer, [](const auto& child) { return child.get(); }) -
           layers.begin();
}

} // namespace

Btn& Buttons::makeBtn(display::DisplayObject& holder, display::Image& face,
                      std::function<void()> clicked) {
    Btn& btn = btns.emplace_back(*this, holder, face);
    btn.clicked = std::move(clicked);
    return btn;
}

Btn& Buttons::makeBtn(display::Sprite& layer, display::Texture picture, const BtnStyle& style,
                      std::function<void()> clicked) {
    auto& image = layer.add<display::Image>(std::move(picture));
    image.scaleX = style.mirrored ? -style.scale : style.scale;
    image.scaleY = style.scale;
    Btn& btn = makeBtn(image, image, std::move(clicked));
    btn.touch_padding = style.touch_padding;
    return btn;
}

bool Buttons::press(int touchId, Vec place) {
    // The regions are made from the live bounds now, so buttons may move freely between touches.
    for (Btn& btn : btns)
        if (!btn.disabled())
            setTouchRegion(btn, reachOf(btn));

    // A button on a layer that cannot be seen is passed over, as if it were not there: nobody
    // meant it. Its own picture may have faded, as the skin tools fade Back and keep it at work.
    for (TouchRegion& region : backwards(touch_regions)) {
        if (region.r.contains(place.x, place.y) && region.tgo->holder.parent()->showing()) {
            region.id = touchId;
            region.tgo->touchDown();
            return true;
        }
    }
    return false;
}

void Buttons::drag(int touchId, Vec place) {
    if (const TouchRegion* region = regionPressedBy(touchId))
        region->tgo->touchMove(reachOf(*region->tgo).contains(place.x, place.y));
}

bool Buttons::release(int touchId, Vec place) {
    TouchRegion* region = regionPressedBy(touchId);
    if (!region)
        return false;
    // Where the button is now: it may have moved under the finger since the press, as the menu
    // does while it zooms back in.
    const bool inside = reachOf(*region->tgo).contains(place.x, place.y);
    region->id.reset();
    region->tgo->touchUp(inside);
    return inside;
}

void Buttons::easeTints(const FrameClock& clock) {
    for (Btn& btn : btns)
        btn.easeTint(clock.vfr);
}

display::Rect Buttons::reachOf(const Btn& btn) const {
    return btn.ii.boundsIn(root_).grown(btn.touch_padding);
}

void Buttons::setTouchRegion(Btn& btn, const display::Rect& rect) {
    if (const auto known = std::ranges::find(touch_regions, &btn, &TouchRegion::tgo);
        known != touch_regions.end()) {
        known->r = rect;
        return;
    }
    // After the regions of its own screen and those beneath: no covered button may steal a touch.
    const std::ptrdiff_t depth = depthOf(*btn.holder.parent());
    touch_regions.insert(std::ranges::upper_bound(touch_regions, depth, {}, &TouchRegion::depth),
                         {.tgo = &btn, .r = rect, .depth = depth, .id = std::nullopt});
}

void Buttons::clearTouchRegion(const Btn& btn) {
    std::erase_if(touch_regions, [&](const TouchRegion& region) { return region.tgo == &btn; });
}

Buttons::TouchRegion* Buttons::regionPressedBy(int touchId) {
    for (TouchRegion& region : touch_regions)
        if (region.id == touchId)
            return &region;
    return nullptr;
}

void Buttons::forget(const Btn& btn) {
    btns.remove_if([&](const Btn& other) { return &other == &btn; });
}

} // namespace gaim
