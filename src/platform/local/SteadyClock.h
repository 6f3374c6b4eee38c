#pragma once

#include "platform/Clock.h"

namespace platform {

/// Reads the system's clock once, and counts on from there by one that cannot be set.
class SteadyClock final : public Clock {
public:
    double now() const override;
    std::chrono::local_seconds calendarTime() const override;

private:
    std::chrono::system_clock::time_point startDate_ = std::chrono::system_clock::now();
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace platform
