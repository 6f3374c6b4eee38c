/*
 * Judges from the device's own list of network interfaces whether it is connected, and signals
 * when the answer changes. `poll` asks the probe at most once per interval and compares the answer
 * with the last one reported, while `isReachable` asks it afresh on each call.
 */
#include "platform/local/LocalReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <memory>
#include <utility>

namespace platform {
namespace {

constexpr double lookIntervalMs = 2000;

/// A device gives itself a link-local address even when nothing answers on the link.
bool isRoutable(const sockaddr& address) {
    // The upper 16 bits of 169.254.x.x: 169 * 256 + 254 = 43518. The address is brought into host
    // order before it is shifted and compared.
    constexpr std::uint32_t linkLocalPrefix = 169 << 8 | 254;
    if (address.sa_family == AF_INET) {
        const in_addr& ip = reinterpret_cast<const sockaddr_in&>(address).sin_addr;
        return ntohl(ip.s_addr) >> 16 != linkLocalPrefix;
    }
    if (address.sa_family == AF_INET6)
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    return false;
}

} // namespace

bool anyLeadsOutside(const ifaddrs* interfaces) {
    constexpr unsigned live = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // Both live flags must be set and the loopback flag clear; one masked comparison checks
        // all three.
        const bool liveAndOutward = (entry->ifa_flags & (live | IFF_LOOPBACK)) == live;
        // An entry may come without an address, so the pointer is tested before it is followed.
        if (liveAndOutward && entry->ifa_addr && isRoutable(*entry->ifa_addr))
            return true;
    }
    return false;
}

bool deviceIsConnected() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    return anyLeadsOutside(interfaces.get());
}

LocalReachability::LocalReachability(const Clock& clock, std::function<bool()> probe)
    : clock_(clock), probe_(std::move(probe)) {}

void LocalReachability::poll() {
    if (clock_.now() < nextLook_)
        return;
    nextLook_ = clock_.now() + lookIntervalMs;
    const bool reachable = isReachable();
    // The new state is stored before the signal goes out, and an unchanged one stays silent.
    if (std::exchange(reported_, reachable) != reachable)
        changed.emit();
}

} // namespace platform
