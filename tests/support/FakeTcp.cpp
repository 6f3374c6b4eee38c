/*
 * Joins the game's socket to a FakePeer that the test drives. The socket records calls in the
 * peer, and the peer calls the listener. Both share one closed flag, which stops writes and events
 * alike.
 */
#include "support/FakeTcp.h"

#include <utility>

namespace support {
namespace {

class FakeSocket final : public platform::TcpSocket {
public:
    explicit FakeSocket(FakePeer& peer) : peer_(peer) {}
    ~FakeSocket() override { close(); }

    void connect(const std::string& host, int port) override {
        peer_.host = host;
        peer_.port = port;
    }

    bool write(platform::ByteView bytes) override {
        if (peer_.closed || peer_.refusesWrites)
            return false;
        peer_.writes.emplace_back(bytes.begin(), bytes.end());
        return true;
    }

    void close() override { peer_.closed = true; }

private:
    FakePeer& peer_;
};

} // namespace

void FakePeer::accept() const {
    if (!closed && listener.connected)
        listener.connected();
}

void FakePeer::send(const platform::Bytes& bytes) const {
    if (!closed && listener.received)
        listener.received(bytes);
}

void FakePeer::hangUp() {
    // Set before the listener runs, so closing or hanging up from within it raises no second
    // event.
    if (!std::exchange(closed, true) && listener.closed)
        listener.closed();
}

void FakePeer::fail(const std::string& reason) {
    if (!std::exchange(closed, true) && listener.failed)
        listener.failed(reason);
}

std::unique_ptr<platform::TcpSocket> FakeTcp::createSocket(platform::TcpListener listener) {
    if (failsToCreate)
        return nullptr;
    // Growing a deque at its end moves no element, so earlier sockets keep valid references.
    FakePeer& peer = peers.emplace_back();
    peer.listener = std::move(listener);
    return std::make_unique<FakeSocket>(peer);
}

} // namespace support
