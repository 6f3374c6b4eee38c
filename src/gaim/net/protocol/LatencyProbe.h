#pragma once

#include "platform/Clock.h"
#include "platform/Tcp.h"
#include "velmo/mode4/Mode4Socket.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gaim {

/// Times three round trips to a server. One that fails or falls silent just leaves fewer samples.
class LatencyProbe {
public:
    LatencyProbe(platform::Tcp& tcp, const platform::Clock& clock) : tcp_(tcp), clock_(clock) {}
    LatencyProbe(const LatencyProbe&) = delete;
    LatencyProbe& operator=(const LatencyProbe&) = delete;

    /// Starts a series, in place of any earlier one. `sampled` is called after each reply.
    void start(const std::string& ip, std::function<void()> sampled);

    /// Abandons the series and forgets its samples.
    void reset();

    bool finished() const;

    std::vector<double> ptms; ///< The round trips so far, in ms.

private:
    void sendProbe();
    void takeSample();

    platform::Tcp& tcp_;
    const platform::Clock& clock_;
    std::shared_ptr<velmo::Mode4Socket> ps; ///< The probe socket, while a series runs.
    double stm = 0;                         ///< When the last probe was sent, in ms.
};

} // namespace gaim
