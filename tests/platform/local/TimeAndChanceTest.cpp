/*
 * Pins the random generator to a known value of its sequence, and checks that the clock counts in
 * UTC while its calendar follows the time zone.
 */
#include "platform/local/SeededRandom.h"
#include "platform/local/SteadyClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

TEST(SeededRandom, GivesTheSameNumbersOnEverySystem) {
    // The C++ standard names the 10,000th number of this seed: 9981545732273789042 of 2^64.
    SeededRandom random(5489);
    // Discards 9,999 numbers, so that the call after the loop gives the 10,000th.
    for (int i = 1; i < 10'000; ++i)
        random.next();
    EXPECT_EQ(random.next(), 0x1.150b25eb02fdbp-1);
}

TEST(SteadyClock, TheCalendarFollowsTheTimeZoneAndTheClockDoesNot) {
    // POSIX counts offsets westward, so EAST-9 lies nine hours ahead of UTC, the 9 * 3600 below.
    setenv("TZ", "EAST-9", 1);
    tzset();
    const SteadyClock clock;
    const auto wall = static_cast<double>(clock.calendarTime().time_since_epoch().count());
    EXPECT_NEAR(clock.now() / 1000, static_cast<double>(std::time(nullptr)), 60);
    EXPECT_NEAR(wall - clock.now() / 1000, 9 * 3600, 60);
}

} // namespace
} // namespace platform
