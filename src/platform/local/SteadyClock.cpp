/*
 * Gives milliseconds since the epoch that ignore later changes to the system's clock, and a local
 * calendar time that follows them.
 */
#include "platform/local/SteadyClock.h"

#include <ctime>

namespace platform {

double SteadyClock::now() const {
    const auto date = startDate_ + (std::chrono::steady_clock::now() - start_);
    return std::chrono::duration<double, std::milli>(date.time_since_epoch()).count();
}

std::chrono::local_seconds SteadyClock::calendarTime() const {
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    // Seconds east of UTC, such as 7200 for UTC+2; 0 if the conversion fails.
    const long zoneOffset = localtime_r(&utc, &local) ? local.tm_gmtoff : 0;
    return std::chrono::local_seconds(std::chrono::seconds(utc + zoneOffset));
}

} // namespace platform
