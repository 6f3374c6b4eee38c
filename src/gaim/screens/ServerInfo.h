#pragma once

#include "gaim/net/protocol/LatencyProbe.h"

#include <optional>
#include <string>

namespace gaim {

/// The lowest and the highest latency among the measured rows, in ms.
struct PingRange {
    double bestPingTime;
    double worstPingTime;
};

/// One row of the server chooser.
struct ServerInfo {
    static constexpr int bars = 5;
    static constexpr double unmeasured = 100000;

    ServerInfo(std::string address, int gamePort, platform::Tcp& tcp, const platform::Clock& clock)
        : ipAddress(std::move(address)), port(gamePort), probe(tcp, clock) {}

    /// The mean latency in ms, or `unmeasured`.
    double pingTime() const;
    bool measured() const { return pingTime() < unmeasured; }

    /// The mean latency, as the chooser words it.
    std::string getAveragePingTime() const;

    /// The bars to light: all for the best latency of the range, none for the worst.
    int signalStrength(const std::optional<PingRange>& range) const;

    std::string ipAddress;
    int port;
    LatencyProbe probe;
};

} // namespace gaim
