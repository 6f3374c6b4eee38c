#include "gaim/ui/Btn.h"

#include "gaim/ui/Buttons.h"

namespace gaim {
namespace {

constexpr double pressedBrightness = 0.4;
constexpr double ticksFromBlackToWhite = 40;

} // namespace

void Btn::disable() {
    disabled_ = true;
    down = false;
    wuv = 1;
    owner_.clearTouchRegion(*this);
}

void Btn::kill() {
    disable();
    holder.parent()->remove(holder);
    owner_.forget(*this);
}

void Btn::touchDown() {
    down = true;
    wuv = pressedBrightness;
}

void Btn::touchMove(bool inside) {
    if (down)
        wuv = inside ? pressedBrightness : 1;
}

void Btn::touchUp(bool inside) {
    if (!down)
        return;
    down = false;
    wuv = 1;
    if (!inside)
        return;
    // A quick tap had no time to dim it, and should be seen all the same.
    uv = pressedBrightness;
    // Last, and through a copy: the handler may kill this very button.
    if (const auto handler = clicked)
        handler();
}

void Btn::easeTint(double vfr) {
    if (uv == wuv && !down)
        return;
    uv = approach(uv, wuv, vfr / ticksFromBlackToWhite);
    ii.color = 0x010101 * std::min(toInt(roundHalfUp(256 * uv)), 255);
}

} // namespace gaim
