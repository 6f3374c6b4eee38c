#pragma once

#include "platform/Bytes.h"
#include "platform/Interface.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// The events of a socket. They come between frames, never from inside a call on the socket, and
/// never after it was closed or destroyed; a handler may do either.
struct TcpListener {
    std::function<void()> connected;
    std::function<void(ByteView)> received;
    std::function<void()> closed; ///< By the peer.
    std::function<void(const std::string& reason)> failed;
};

/// A TCP client socket that never blocks.
class TcpSocket : public Interface {
public:
    /// `host` is a dotted IPv4 address, or an IPv6 address in square brackets. Any other host, and
    /// a port outside 1 to 65535, fails.
    virtual void connect(const std::string& host, int port) = 0;

    /// Queues the bytes; false when the socket cannot take them.
    virtual bool write(ByteView bytes) = 0;

    virtual void close() = 0;
};

class Tcp : public Interface {
public:
    /// Null when no socket can be had.
    virtual std::unique_ptr<TcpSocket> createSocket(TcpListener listener) = 0;
};

} // namespace platform
