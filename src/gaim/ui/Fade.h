#pragma once

#include "platform/Interface.h"

#include <functional>

namespace gaim {

/// Something that fades in over the menu and out again. Its buttons only set the two flags; the
/// frame moves the alpha, and calls the steps below as it goes.
class Fade : public platform::Interface {
public:
    using Action = std::function<void()>;

    bool shown = false;  ///< From its opening until it has faded out.
    bool hiding = false; ///< It is fading out.

    /// Open, and not on its way out.
    bool active() const { return shown && !hiding; }

    /// The action, but only while it is active.
    Action whileActive(Action action) const;

    double alpha() const { return alpha_; }

    /// Moves the fade on by that many ticks.
    void step(double vfr);

protected:
    /// `ticks` is the length of a whole fade.
    explicit Fade(double ticks) : ticks_(ticks) {}

    virtual void fadeInBegan() {}
    /// After every step of the fade-in.
    virtual void fadingIn() {}
    virtual void fadeOutEnded() {}
    /// After every step of either fade.
    virtual void alphaChanged() = 0;

private:
    double ticks_;
    double alpha_ = 0;
};

} // namespace gaim
