#pragma once

#include "platform/Clock.h"

namespace support {

/// Stands still until it is stepped.
class FakeClock final : public platform::Clock {
public:
    double now() const override { return now_; }

    std::chrono::local_seconds calendarTime() const override {
        const std::chrono::duration<double, std::milli> sinceEpoch(now_);
        return std::chrono::local_seconds(std::chrono::floor<std::chrono::seconds>(sinceEpoch));
    }

    void advance(double ms) { now_ += ms; }

private:
    double now_ = 1'718'452'800'000; // Noon on 15 June 2024.
};

} // namespace support
