// Any stream, cut into any chunks, reaches a socket whose owner changes the header, replies, closes
// or drops it from inside its callbacks.

#include "Require.h"
#include "support/FakeTcp.h"
#include "velmo/mode4/Mode4Socket.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

namespace {

using platform::Bytes;
using velmo::Mode4Socket;

/// The frames that come through until the socket is gone. Each frame's first byte tells the owner
/// what to do.
std::vector<Bytes> deliver(const Bytes& stream, int hbc, std::ptrdiff_t chunk) {
    support::FakeTcp tcp;
    auto held = std::make_shared<Mode4Socket>(tcp);
    std::vector<Bytes> frames;
    held->hbc = hbc;
    held->onClose = [&](Mode4Socket&) { held.reset(); };
    held->receive = [&](Mode4Socket& socket, const Bytes& frame) {
        require(!frame.empty(), "no frame is empty");
        if (held)
            frames.push_back(frame);
        switch (frame.front()) {
        case 'c': return socket.close();
        case 'd': return held.reset();
        case 'e': return socket.sendBytes(frame);
        case 'h': socket.hbc = 1 + frame.back() % 4;
        }
    };
    held->connect("127.0.0.1", 1);
    support::FakePeer& peer = tcp.peers.front();
    peer.accept();
    for (auto at = stream.begin(); at != stream.end();) {
        const auto end = at + std::min(chunk, stream.end() - at);
        peer.send({std::exchange(at, end), end});
    }
    peer.hangUp();
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int hbc = input.ConsumeIntegralInRange(1, 4);
    const int chunk = input.ConsumeIntegralInRange(1, 64);
    const Bytes stream = input.ConsumeRemainingBytes<std::uint8_t>();
    require(deliver(stream, hbc, chunk) == deliver(stream, hbc, std::ssize(stream)),
            "the frames do not depend on the chunks");
    return 0;
}
