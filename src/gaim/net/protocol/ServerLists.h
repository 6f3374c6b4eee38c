#pragma once

#include "gaim/net/protocol/LatencyProbe.h"
#include "gaim/net/protocol/ServerListText.h"
#include "platform/Random.h"
#include "platform/Signal.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace gaim {

/// Servers that stand together, so that the latency of one holds for all.
struct ServerCluster {
    ServerCluster(platform::Tcp& tcp, const platform::Clock& clock) : probe(tcp, clock) {}

    std::vector<ServerEntry*> sos; ///< Its servers, in the order decoded; at least one.
    std::vector<std::string> sis;  ///< Their distinct addresses.
    double swg = 0;                ///< The sum of their weights.
    LatencyProbe probe;
    bool did_init_ping = false; ///< Its one probe series has been started.
};

/// Every game server that the downloaded lists have named. Entries and clusters stay for good.
class ServerLists {
public:
    ServerLists(platform::Tcp& tcp, const platform::Clock& clock, platform::Random& random)
        : tcp_(tcp), clock_(clock), random_(random) {}

    /// Adds the servers of one list, and starts to measure the clusters that are new.
    void internalGotIPfile(std::string_view text, bool isIPv6);

    std::vector<std::unique_ptr<ServerEntry>> sos; ///< All servers.
    std::map<int, ServerCluster> clus;             ///< The clusters, by id.

    /// Fires when a cluster's probe series is complete.
    platform::Signal<> clusterMeasured;

private:
    void add(ServerEntry entry);
    void measure(ServerCluster& cluster);

    platform::Tcp& tcp_;
    const platform::Clock& clock_;
    platform::Random& random_;
};

} // namespace gaim
