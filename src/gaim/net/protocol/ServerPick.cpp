#include "gaim/net/protocol/ServerPick.h"

#include "gaim/Backwards.h"

#include <algorithm>
#include <numeric>

namespace gaim {
namespace {

constexpr int maxDraws = 50;
constexpr int busyAbove = 20; ///< The fallback prefers servers whose count exceeds this.

/// The mean, with the fastest sample counted twice: delays only ever add to the true latency.
double latencyOf(const std::vector<double>& ptms) {
    const double sum = std::accumulate(ptms.begin(), ptms.end(), std::ranges::min(ptms));
    return sum / static_cast<double>(ptms.size() + 1);
}

/// Gives each server the latency of its cluster, and returns the nearest cluster, if any has been
/// measured. Of equals the higher id wins.
const ServerCluster* rateClusters(ServerLists& servers) {
    const ServerCluster* nearest = nullptr;
    for (const auto& [id, cluster] : servers.clus) {
        const std::vector<double>& ptms = cluster.probe.ptms;
        const double latency = ptms.empty() ? ServerEntry::unmeasured : latencyOf(ptms);
        for (ServerEntry* entry : cluster.sos)
            entry->ptm = latency;
        if (!ptms.empty() && (!nearest || latency <= nearest->sos.front()->ptm))
            nearest = &cluster;
    }
    return nearest;
}

ServerEntry& drawByWeight(const ServerCluster& cluster, platform::Random& random) {
    const double drawn = random.next();
    double ptv = 0; // The share of the weight up to and including this entry.
    for (ServerEntry* entry : cluster.sos) {
        ptv += entry->wg / cluster.swg;
        if (ptv > drawn)
            return *entry;
    }
    return *cluster.sos.back();
}

ServerEntry& pickFromAll(std::vector<std::unique_ptr<ServerEntry>>& sos, platform::Random& random) {
    std::ranges::stable_sort(sos, {}, &ServerEntry::po);
    ServerEntry* candidate = sos[random.below(static_cast<int>(sos.size()))].get();
    for (const auto& entry : backwards(sos))
        if (!entry->tainted && entry->ptm <= candidate->ptm && entry->ac > busyAbove)
            candidate = entry.get();
    return *candidate;
}

} // namespace

ServerEntry& pickServer(ServerLists& servers, platform::Random& random) {
    if (const ServerCluster* nearest = rateClusters(servers)) {
        for (int draw = 0; draw < maxDraws; ++draw) {
            if (ServerEntry& entry = drawByWeight(*nearest, random); !entry.tainted)
                return entry;
        }
    }
    return pickFromAll(servers.sos, random);
}

} // namespace gaim
