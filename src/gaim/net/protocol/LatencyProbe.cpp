/*
 * Measures round trips over one socket, one probe at a time. Connecting sends the first probe;
 * each matching reply records a sample and sends the next, until the series is full and the socket
 * is closed. With a single probe under way, one send time is enough.
 */
#include "gaim/net/protocol/LatencyProbe.h"

namespace gaim {
namespace {

constexpr int probePort = 81;
constexpr std::uint8_t probeByte = 'p';
constexpr std::size_t samplesInSeries = 3;

} // namespace

void LatencyProbe::start(const std::string& ip, std::function<void()> sampled) {
    reset();
    ps = std::make_shared<velmo::Mode4Socket>(tcp_);
    ps->onConnect = [this](velmo::Mode4Socket&) { sendProbe(); };
    ps->receive = [this, sampled = std::move(sampled)](velmo::Mode4Socket& socket,
                                                       const platform::Bytes& frame) {
        // A dropped socket still hands over the rest of the chunk that it was reading.
        if (&socket != ps.get() || frame.front() != probeByte)
            return;
        // The sample is stored before the callback runs, so the callback already sees it in ptms,
        // and finished() holds on the last one.
        takeSample();
        sampled();
    };
    ps->connect(ip, probePort);
}

void LatencyProbe::reset() {
    ps.reset();
    ptms.clear();
}

bool LatencyProbe::finished() const {
    return ptms.size() >= samplesInSeries;
}

void LatencyProbe::sendProbe() {
    stm = clock_.now();
    ps->sendBytes({&probeByte, 1});
}

void LatencyProbe::takeSample() {
    ptms.push_back(clock_.now() - stm);
    if (!finished())
        return sendProbe();
    ps->close();
    ps.reset();
}

} // namespace gaim
