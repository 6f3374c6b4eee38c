/*
 * Files the servers of a downloaded list under their clusters and, once all are in, gathers each
 * cluster's distinct addresses and starts a latency probe for every cluster that has had none.
 */
#include "gaim/net/protocol/ServerLists.h"

#include "gaim/Backwards.h"

#include <set>
#include <utility>

namespace gaim {
namespace {

void collectAddresses(ServerCluster& cluster) {
    std::set<std::string> known(cluster.sis.begin(), cluster.sis.end());
    for (const ServerEntry* entry : backwards(cluster.sos))
        if (known.insert(entry->ip).second)
            cluster.sis.push_back(entry->ip);
}

} // namespace

void ServerLists::internalGotIPfile(std::string_view text, bool isIPv6) {
    for (ServerEntry& entry : decodeServerList(text, isIPv6))
        add(std::move(entry));
    for (auto& [id, cluster] : backwards(clus)) {
        collectAddresses(cluster);
        // The exchange returns the old flag, so servers that a later list adds to a known cluster
        // start no second probe.
        if (!std::exchange(cluster.did_init_ping, true))
            measure(cluster);
    }
}

void ServerLists::add(ServerEntry entry) {
    ServerCluster& cluster = clus.try_emplace(entry.clu, tcp_, clock_).first->second;
    cluster.swg += entry.wg;
    sos.push_back(std::make_unique<ServerEntry>(std::move(entry)));
    cluster.sos.push_back(sos.back().get());
}

void ServerLists::measure(ServerCluster& cluster) {
    const std::string& ip = cluster.sis[random_.below(static_cast<int>(cluster.sis.size()))];
    // The callback keeps a reference to the cluster, which holds because map nodes stay put as
    // others are added.
    cluster.probe.start(ip, [this, &cluster] {
        if (cluster.probe.finished())
            clusterMeasured.emit();
    });
}

} // namespace gaim
