/*
 * Carries whole messages over a TCP byte stream by putting a length header before each payload.
 * Events of the TCP socket come in through the lambdas set up at construction. Received bytes
 * gather in `pba` until a header and its payload are complete, and a failure is reported before it
 * ends in `close`.
 */
#include "velmo/mode4/Mode4Socket.h"

#include "velmo/BigEndian.h"

namespace velmo {

using platform::Bytes;
using platform::ByteView;

Mode4Socket::Mode4Socket(platform::Tcp& tcp)
    : x(tcp.createSocket({
          .connected = [this] { opened(); },
          .received = [this](ByteView chunk) { deliverFrames(chunk); },
          .closed = [this] { close(); },
          .failed = [this](const std::string& reason) { fail(reason); },
      })),
      hal(x != nullptr) {}

void Mode4Socket::connect(const std::string& host, int port) {
    if (!hal)
        return;
    connecting = true;
    x->connect(host, port);
}

void Mode4Socket::sendBytes(ByteView payload) {
    const std::uint64_t length = payload.size();
    // A length fits when nothing is left above `hbc` bytes: with `hbc` 1, 256 >> 8 is 1 and the
    // payload is dropped.
    if (!x || length >= payloadLimit || length >> (8 * hbc) != 0)
        return;
    Bytes frame;
    appendBigEndian(frame, static_cast<std::uint32_t>(length), hbc);
    frame.insert(frame.end(), payload.begin(), payload.end());
    if (!x->write(frame))
        close();
}

void Mode4Socket::close() {
    // Keeps the object alive when `onClose` drops the owner's pointer, since `x` is still used
    // after it.
    const auto self = holdAlive();
    connecting = did_connect = hal = false;
    onClose(*this);
    if (x)
        x->close();
}

void Mode4Socket::opened() {
    const auto self = holdAlive();
    connecting = false;
    did_connect = true;
    onConnect(*this);
}

void Mode4Socket::deliverFrames(ByteView chunk) {
    const auto self = holdAlive();
    pba.insert(pba.end(), chunk.begin(), chunk.end());

    ByteView rest = pba;
    while (std::ssize(rest) >= hbc) {
        const std::size_t length = readBigEndian(rest.first(hbc));
        if (length >= payloadLimit)
            return fail("the peer announced an oversized frame");
        if (rest.size() - hbc < length)
            break;
        const ByteView payload = rest.subspan(hbc, length);
        rest = rest.subspan(hbc + length);
        if (length > 0)
            receive(*this, Bytes(payload.begin(), payload.end()));
    }
    pba.erase(pba.begin(), pba.end() - std::ssize(rest));
}

void Mode4Socket::fail(const std::string& reason) {
    // After a close `hal` is false, so a late failure fires neither `onError` nor a second
    // `onClose`.
    if (!hal)
        return;
    const auto self = holdAlive();
    connecting = did_connect = false;
    onError(*this, reason);
    close();
}

} // namespace velmo
