/*
 * Checks which network interfaces count as leading beyond this device, and how often a change of
 * that answer is reported. The first test passes hand-built `ifaddrs` lists to `anyLeadsOutside`;
 * the second scripts the connected state behind a `LocalReachability` and moves a fake clock on
 * between polls.
 */
#include "platform/local/LocalReachability.h"

#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <tuple>

namespace platform {
namespace {

TEST(LocalReachability, NeedsALiveInterfaceWithARoutableAddress) {
    constexpr unsigned live = IFF_UP | IFF_RUNNING;
    const std::tuple<const char*, unsigned, bool> cases[] = {
        {"192.0.2.7", live, true},    {"2001:db8::7", live, true},
        {"192.0.2.7", IFF_UP, false}, {"127.0.0.1", live | IFF_LOOPBACK, false},
        {"169.254.3.4", live, false}, {"fe80::7", live, false},
    };
    for (const auto& [text, flags, reachable] : cases) {
        addrinfo numeric{};
        numeric.ai_flags = AI_NUMERICHOST;
        addrinfo* address = nullptr;
        ASSERT_EQ(getaddrinfo(text, nullptr, &numeric, &address), 0);

        // A live interface may have a null `ifa_addr`. This one comes first in the list, so the
        // search must step over it to reach the address under test.
        ifaddrs withoutAddress{};
        ifaddrs withAddress{};
        withoutAddress.ifa_flags = live;
        withoutAddress.ifa_next = &withAddress;
        withAddress.ifa_flags = flags;
        withAddress.ifa_addr = address->ai_addr;
        EXPECT_EQ(anyLeadsOutside(&withoutAddress), reachable) << text << ", flags " << flags;
        freeaddrinfo(address);
    }
}

TEST(LocalReachability, ReportsEachChangeOnce) {
    support::FakeClock clock;
    bool connected = false;
    LocalReachability reachability(clock, [&] { return connected; });
    std::vector<bool> reports;
    reachability.changed.connect([&] { reports.push_back(reachability.isReachable()); });

    for (const bool state : {true, true, false, false, true}) {
        connected = state;
        reachability.poll();
        clock.advance(5000);
    }
    // Five polls give three reports: the first true already counts as a change, while the repeated
    // true and the repeated false stay silent.
    EXPECT_EQ(reports, (std::vector{true, false, true}));
}

} // namespace
} // namespace platform
