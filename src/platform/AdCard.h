#pragma once

#include "platform/Interface.h"

#include <functional>
#include <string>

namespace platform {

/// A closable card over the whole app, for an ad network that has no view of its own.
/// It takes every touch, and frames go on beneath it.
class AdCard : public Interface {
public:
    /// `dismissed` is called between frames when the player uses the close control, which also
    /// hides the card.
    virtual void show(const std::string& title, const std::string& message,
                      std::function<void()> dismissed) = 0;

    /// Shows a countdown on the card.
    virtual void setCountdown(double secondsLeft, double secondsInAll) = 0;

    /// Hides the card without calling `dismissed`.
    virtual void hide() = 0;
};

} // namespace platform
