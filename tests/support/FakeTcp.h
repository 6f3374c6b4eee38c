#pragma once

#include "platform/Tcp.h"

#include <deque>
#include <vector>

namespace support {

/// The far end of one socket: sees what the game did with it, and raises its events.
/// Like a real one, it raises none once it is closed.
struct FakePeer {
    platform::TcpListener listener;
    std::string host; ///< Empty until the game connects.
    int port = 0;
    std::vector<platform::Bytes> writes;
    bool refusesWrites = false;
    bool closed = false; ///< By either end, by a failure, or because the socket was destroyed.

    void accept() const;
    void send(const platform::Bytes& bytes) const;
    void hangUp();
    void fail(const std::string& reason = "refused");
};

/// Sockets that reach no network. It must outlive them.
class FakeTcp final : public platform::Tcp {
public:
    std::deque<FakePeer> peers; ///< One for each socket ever made, in order.
    bool failsToCreate = false;

    std::unique_ptr<platform::TcpSocket> createSocket(platform::TcpListener listener) override;
};

} // namespace support
