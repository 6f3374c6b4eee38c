#pragma once

#include "platform/Interface.h"

#include <chrono>

namespace platform {

class Clock : public Interface {
public:
    /// Milliseconds since the epoch. Advances steadily, whatever is done to the system's clock.
    virtual double now() const = 0;

    /// The date and time on the player's wall calendar.
    virtual std::chrono::local_seconds calendarTime() const = 0;
};

} // namespace platform
