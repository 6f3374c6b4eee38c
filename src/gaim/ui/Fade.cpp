#include "gaim/ui/Fade.h"

#include "gaim/Math.h"

namespace gaim {

Fade::Action Fade::whileActive(Action action) const {
    return [this, action = std::move(action)] {
        if (active())
            action();
    };
}

void Fade::step(double vfr) {
    if (hiding) {
        // Also when it is told to hide before it has begun to show: it then closes at once.
        alpha_ = approach(alpha_, 0, vfr / ticks_);
        alphaChanged();
        if (alpha_ == 0) {
            shown = hiding = false;
            fadeOutEnded();
        }
    } else if (shown && alpha_ < 1) {
        if (alpha_ == 0)
            fadeInBegan();
        alpha_ = approach(alpha_, 1, vfr / ticks_);
        alphaChanged();
        fadingIn();
    }
}

} // namespace gaim
