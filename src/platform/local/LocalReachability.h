#pragma once

#include "platform/Clock.h"
#include "platform/Reachability.h"

#include <functional>

struct ifaddrs;

namespace platform {

/// Whether an interface of the list is up and has an address that leads beyond its own link.
bool anyLeadsOutside(const ifaddrs* interfaces);

/// The same for the interfaces of this device. It sends nothing.
bool deviceIsConnected();

class LocalReachability final : public Reachability {
public:
    explicit LocalReachability(const Clock& clock, std::function<bool()> probe = deviceIsConnected);

    /// Looks for a change now and then. A network that is there from the start counts as one.
    void poll();

    bool isReachable() const override { return probe_(); }

private:
    const Clock& clock_;
    std::function<bool()> probe_;
    double nextLook_ = 0;
    bool reported_ = false;
};

} // namespace platform
