/*
 * Reduces the latency samples of one server row to a mean, a label and a count of lit bars.
 */
#include "gaim/screens/ServerInfo.h"

#include "platform/Numbers.h"

#include <numeric>

namespace gaim {

double ServerInfo::pingTime() const {
    const std::vector<double>& samples = probe.ptms;
    if (samples.empty())
        return unmeasured;
    return std::accumulate(samples.begin(), samples.end(), 0.0) /
           static_cast<double>(samples.size());
}

std::string ServerInfo::getAveragePingTime() const {
    if (probe.ptms.empty())
        return "Ping...";
    return "Ping time: " + std::to_string(platform::toIntClamped(pingTime())) + " ms";
}

int ServerInfo::signalStrength(const std::optional<PingRange>& range) const {
    // Equal ends would make the division below one by zero.
    if (!measured() || !range || range->bestPingTime == range->worstPingTime)
        return 0;
    const auto [best, worst] = *range;
    // With best 50 and worst 150, a mean of 90 gives 5 - 5 * 40 / 100, so 3 bars.
    return bars - platform::toInt(bars * (pingTime() - best) / (worst - best));
}

} // namespace gaim
