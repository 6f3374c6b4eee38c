#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "gaim/Math.h"

#include <functional>

namespace gaim {

class Buttons;

/// Anything that the player can tap. Made by Buttons::makeBtn.
class Btn {
public:
    Btn(Buttons& owner, display::DisplayObject& placed, display::Image& face)
        : holder(placed), ii(face), owner_(owner) {}

    display::DisplayObject& holder; ///< What lies on the layer: `ii` itself, or a sprite around it.
    display::Image& ii;             ///< The picture that takes touches and dims when pressed.
    double touch_padding = 0;       ///< How far beyond the picture a touch still counts.
    std::function<void()> clicked;  ///< May be empty.

    bool disabled() const { return disabled_; }
    void enable() { disabled_ = false; }

    /// Also lets go of a press: the touch that made it can no longer find the button.
    void disable();

    void setEnabled(bool enabled) { enabled ? enable() : disable(); }

    /// Shows and enables it, or hides and disables it.
    void offer(bool offered) {
        holder.visible = offered;
        setEnabled(offered);
    }

    /// Takes it off its layer and destroys it.
    void kill();

    double width() const { return ii.width(); }
    double height() const { return ii.height(); }
    void moveTo(double x, double y) { holder.moveTo(x, y); }

    /// For a picture whose pivot is its top left corner.
    void centreOn(double x, double y) { moveTo(x - width() / 2, y - height() / 2); }

private:
    friend class Buttons;

    void touchDown();
    void touchMove(bool inside);
    void touchUp(bool inside);
    void easeTint(double vfr);

    Buttons& owner_;
    bool disabled_ = false;
    bool down = false; ///< A touch is holding it.
    double uv = 1;     ///< Brightness.
    double wuv = 1;    ///< The brightness that it is easing toward.
};

} // namespace gaim
